#pragma once

// The records every skinned window shares: the registry entry of a skinned top-level
// window or message box, and one record kind per skinned control. Fields keep the
// order and the names the skin's subsystems use; 32-bit words that hold handles or
// routine addresses are pointer-sized here.

#include "base/Text.h"
#include "base/UserObjects.h"
#include "skin/core/MemoryDcPool.h"
#include "skin/core/NinePartImage.h"
#include "skin/core/PictureMemo.h"
#include "skin/core/OneBasedList.h"
#include "skin/core/TooltipWindow.h"

#include <windows.h>
#include <commctrl.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace vendaxo::gdiplus {
class BitmapWrapper;
}  // namespace vendaxo::gdiplus

namespace vendaxo::skin {

// The address of a callable routine, 0 for none (run with CallRoutineWithArgs).
using RoutineAddress = UINT_PTR;

// Part rectangles of a simulated scroll bar, in the overlay's own coordinates.
struct ScrollBarParts {
    RECT firstArrow{};
    RECT secondArrow{};
    RECT thumb{};
};

struct ButtonItem {
    HWND window = nullptr;
    WNDPROC previousProc = nullptr;
    int kind = 0;
    base::Bytes image;
    base::Bytes hotImage;
    base::Bytes pressedImage;
    base::Bytes disabledImage;
    int horizontalLayout = 0;
    std::string caption;
    int focused = 0;
    int checked = 0;
    HWND parentWindow = nullptr;
    TooltipWindow tooltip;
    std::string fontName;
    int fontSize = 0;
    int fontStyle = 0;
    int pressed = 0;
    int stretchImages = 0;
    COLORREF textColour = 0;
    COLORREF glowColour = 0;  // 0xFFFFFFFF (-1): no glow
    int usePictures = 0;
    std::array<base::Bytes, 8> statePictures;
    int framed = 0;
    int hasNinePartImage = 0;
    NinePartImage ninePartImage;
    // An owner-drawn push button has no default type of its own: whether the dialog made
    // it its default button, so that it answers WM_GETDLGCODE as a push button would.
    int defaultButton = 0;
    PictureMemo keptPicture;
};

struct EditItem {
    HWND window = nullptr;
    WNDPROC previousProc = nullptr;
    int focused = 0;
    int pressed = 0;
    // Set while the edit's own procedure paints, right after the skin painted the ring:
    // the non-client paint its BeginPaint sends would paint the same ring again.
    int ringFresh = 0;
    HWND verticalOverlay = nullptr;
    HWND horizontalOverlay = nullptr;
    ScrollBarParts verticalParts;
    ScrollBarParts horizontalParts;
};

struct ComboItem {
    HWND window = nullptr;
    WNDPROC previousProc = nullptr;
    int focused = 0;
    // Set while WM_PAINT begins: it paints the whole combo box once BeginPaint is done,
    // so the non-client paint BeginPaint sends need not.
    int beginningPaint = 0;
};

struct LabelItem {
    HWND window = nullptr;
    int alignment = 0;
    int lineAlignment = 0;
    int wrap = 0;
    COLORREF textColour = 0;
    int glowEnabled = 0;
    COLORREF glowColour = 0;
    std::string fontName;
    int fontSize = 0;
    int fontStyle = 0;
    int dirty = 0;
    PictureMemo keptPicture;
};

struct ListControlItem {
    HWND window = nullptr;
    WNDPROC previousProc = nullptr;
    int focused = 0;
    int hot = 0;
    int arrowKeyDown = 0;
    HWND verticalOverlay = nullptr;
    HWND horizontalOverlay = nullptr;
    ScrollBarParts verticalParts;
    ScrollBarParts horizontalParts;
    int repaintDue = 0;
    int hoverRested = 0;
    int hotScrollPart = 0;
    COLORREF backColour = 0;
    std::string fontName;
    int fontSize = 0;
    int fontStyle = 0;
    COLORREF textColour = 0;
    COLORREF glowColour = 0;
    int glowText = 0;
    COLORREF selectedTextColour = 0;
    COLORREF selectedGlowColour = 0;
    COLORREF hoverHighlightColour = 0;
    COLORREF selectionHighlightColour = 0;
    int pictureButtons = 0;
    int mouseX = 0;
    int mouseY = 0;
    // The owner's cacheGeneration when the frame last went into the cache; -1 before.
    int frameCacheGeneration = -1;
};

struct HeaderItem {
    HWND window = nullptr;
    WNDPROC previousProc = nullptr;
    int hot = 0;
    int hoveredItem = 0;
    int paintedHoverItem = 0;
    int buttonStyle = 0;
    int pressedItem = 0;
    int buttonDown = 0;
    std::string fontName;
    int fontStyle = 0;
    int fontSize = 0;
    HIMAGELIST imageList = nullptr;
};

struct TrackbarItem {
    HWND window = nullptr;
    WNDPROC previousProc = nullptr;
    int vertical = 0;
    int tickPlacement = 0;
    int hot = 0;
    int selectionRange = 0;
    int imageFace = 0;
    NinePartImage thumbImage;
    NinePartImage channelImage;
    NinePartImage fillImage;
};

struct ProgressBarItem {
    HWND window = nullptr;
    WNDPROC previousProc = nullptr;
    int vertical = 0;
    int flatLook = 0;
    int animated = 0;
    int textureOffset = 0;
    int textureSpan = 0;
    COLORREF fillColour = 0;
    COLORREF frameColour = 0;
    int texture = 0;
};

struct UpDownItem {
    HWND window = nullptr;
    WNDPROC previousProc = nullptr;
    int hot = 0;
    int hotHalf = 0;
    int pressed = 0;
    int horizontal = 0;
    LONG clickPoint = 0;
};

struct GenericControlItem {
    HWND window = nullptr;
    WNDPROC previousProc = nullptr;
    COLORREF colourKey = 0;
    std::string fontName;
    int fontSize = 0;
    int fontStyle = 0;
    int repaintDue = 0;
    int leaveTracking = 0;
    int dropButtonOverlay = 0;
};

// A child window docked inside a client area (a page of a navigation bar).
struct DockedChild {
    HWND window = nullptr;
    int top = 0;
    int left = 0;
    int mode = 0;
};

struct ContainerItem {
    ContainerItem() { dockedChildren.AppendNew(); }

    HWND window = nullptr;
    COLORREF fillColour = 0;  // 0: no face
    BYTE fillAlpha = 0;
    int framed = 0;
    WNDPROC previousProc = nullptr;
    int faceDirty = 0;
    int faceInvalidated = 0;
    int paintedWidth = 0;
    int paintedHeight = 0;
    int kind = 0;  // ContainerKind
    int drawsFace = 0;
    std::string fontName;
    int fontSize = 0;
    int fontStyle = 0;
    OneBasedList<DockedChild> dockedChildren;
};

enum ContainerKind { kPanelContainer = 0, kGroupBoxContainer = 1, kTabContainer = 2 };

struct MessageBoxStaticItem {
    HWND window = nullptr;
    int imagePlacement = 0;
    int staticKind = 0;
    WNDPROC previousProc = nullptr;
    std::string fontName;
    int fontSize = 0;
    int fontStyle = 0;
};

struct FloatBox {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

struct CaptionButton {
    int width = 0;
    int height = 0;
    base::Bytes glyph;
    base::Bytes restoreGlyph;
    int kind = 0;
    std::string tipText;
    RoutineAddress callback = 0;
    FloatBox rect;  // in client coordinates
};

struct StatusPanel {
    int width = 0;
    std::string text;
    base::Bytes icon;
    COLORREF textColour = 0;
};

struct FollowerWindow {
    HWND window = nullptr;
    int unused = 0;
    int offsetX = 0;
    int offsetY = 0;
};

// Integer rectangle given as x, y, width, height.
struct BoxRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct CaptionFade {
    int button = 0;
    int step = 0;
};

// A frame's painted background (base colour, picture, client fill, caption band) as the
// bytes of its picture, with what it was painted from: kept from one render to the next.
struct PreparedBackground {
    base::Bytes picture;
    int mode = 0;
    COLORREF baseColour = 0;
    COLORREF fillColour = 0;
    int fillAlpha = 0;
    int captionBand = 0;
    int captionHeight = 0;
    int width = 0;
    int height = 0;
    std::vector<BYTE> pixels;
};

struct SkinRegistryEntry {
    HWND window = nullptr;
    int shown = 0;
    int hiddenSinceShow = 0;
    int closeAnimation = 0;
    int moving = 0;
    int sizing = 0;
    int listViewsDirty = 0;
    int erasedAfterRender = 0;
    int active = 0;
    int captionHeight = 0;
    int hasHelpButton = 0;
    int hasMenuButton = 0;
    int hasMinimizeButton = 0;
    int hasMaximizeButton = 0;
    int hasCloseButton = 0;
    int drawTitle = 0;
    int captionBand = 0;
    WNDPROC previousProc = nullptr;
    base::Bytes backgroundImage;
    // backgroundImage decoded, kept for the render: decoding it is a good part of a start-up.
    std::shared_ptr<gdiplus::BitmapWrapper> decodedBackgroundImage;
    int imageMode = 0;
    COLORREF baseColour = 0;
    COLORREF fillColour = 0;
    int fillAlpha = 0;
    OneBasedList<CaptionButton> captionButtons;
    int buttonAreaX = 0;
    int buttonAreaY = 0;
    int buttonAreaWidth = 0;
    int buttonAreaHeight = 0;
    int maximized = 0;
    int minimized = 0;
    int sizeLimitsSet = 0;
    int minTrackWidth = 0;
    int minTrackHeight = 0;
    int maxTrackWidth = 0;
    int maxTrackHeight = 0;
    int sizable = 0;
    int frameShown = 0;
    int draggable = 0;
    COLORREF titleColour = 0;
    COLORREF titleHaloColour = 0;
    std::string titleFont;
    int titleFontSize = 0;
    int titleStyle = 0;
    int titleGlow = 0;
    int hoveredCaptionButton = 0;
    int hoveredChildKind = 0;
    HWND hoveredChildParent = nullptr;
    RoutineAddress helpCallback = 0;
    RoutineAddress menuCallback = 0;
    RoutineAddress closeQueryCallback = 0;
    TooltipWindow tooltip;
    int messageBoxButtonY = 0;
    int statusBarHeight = 0;
    BoxRect statusStripRect;
    OneBasedList<StatusPanel> statusPanels;
    OneBasedList<BoxRect> statusPanelRects;
    int statusInverseText = 0;
    int statusHalo = 0;
    COLORREF statusTextColour = 0;
    COLORREF statusHaloColour = 0;
    std::string statusFont;
    int statusFontSize = 0;
    RoutineAddress panelClickCallback = 0;
    RoutineAddress panelRightClickCallback = 0;
    RoutineAddress panelDoubleClickCallback = 0;
    OneBasedList<ButtonItem> buttonItems;
    OneBasedList<EditItem> editItems;
    OneBasedList<ListControlItem> listControlItems;
    OneBasedList<TrackbarItem> trackbarItems;
    OneBasedList<ProgressBarItem> progressBarItems;
    OneBasedList<ComboItem> comboItems;
    OneBasedList<UpDownItem> upDownItems;
    OneBasedList<HeaderItem> headerItems;
    OneBasedList<GenericControlItem> genericControlItems;
    OneBasedList<MessageBoxStaticItem> messageBoxStatics;
    OneBasedList<LabelItem> labelItems;
    int renderPending = 0;
    int renderOnSizeBlocked = 0;
    // The entry's pictures, pool DCs it owns: assigning a new one frees the old.
    PooledMemoryDc frameDc;
    PooledMemoryDc captionSnapshotDc;
    PooledMemoryDc statusSnapshotDc;
    PooledMemoryDc backgroundCacheDc;
    // Counts the renders that started backgroundCacheDc afresh from the frame picture.
    int cacheGeneration = 0;
    PreparedBackground preparedBackground;
    int lastHoveredChild = 0;
    int hoveredChild = 0;
    OneBasedList<ContainerItem> containerItems;
    int registered = 0;
    OneBasedList<DockedChild> dockedChildren;
    int mouseInside = 0;
    CaptionFade captionFadeIn;
    CaptionFade captionFadeOut;
    int captionFadeTimerOn = 0;
    base::UniqueTimer captionFadeTimer;  // runs until the caption buttons' fades end
    int closeButtonHot = 0;
    HWND shadowWindow = nullptr;
    int shadowDepth = 0;
    base::Bytes shadowImage;
    int shadowImageX = 0;
    int shadowImageY = 0;
    int shadowImageMode = 0;
    int shadowDrag = 0;
    int shadowImageClip = 0;
    int shadowImageOnly = 0;
    int renderedClientWidth = 0;
    int renderedClientHeight = 0;
    // The client size the window's round region was last made for; 0 before the first.
    int regionWidth = 0;
    int regionHeight = 0;
    int noCaptionIcon = 0;
    int hasButtonImage = 0;
    NinePartImage buttonImage;
    OneBasedList<FollowerWindow> followerWindows;
    // Children that took the transparent-child skin, found without walking the children.
    std::vector<HWND> transparentChildren;
    // Message boxes: the caption drag.
    RECT dragStartRect{};
    int dragging = 0;
};

// A new entry for `window` in its creation form: every field 0 or empty, and every
// control list, the docked-children list and both status lists holding one blank record.
std::unique_ptr<SkinRegistryEntry> NewBlankSkinEntry(HWND window);

// The record a registration fills: the blank record of a list that holds only that,
// else a new record appended at the end. `index` receives its 1-based position.
template <typename Item>
Item& TakeBlankOrAppend(OneBasedList<Item>& list, int& index) {
    if (list.Count() == 1 && list.At(1)->window == nullptr) {
        index = 1;
        return *list.At(1);
    }
    Item& item = list.AppendNew();
    index = list.Count();
    return item;
}

}  // namespace vendaxo::skin
