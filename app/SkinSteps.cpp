/*
 * Applies the program's skin to the main window and its controls, and brackets the skin module's
 * life. StartSkinModule starts the module and prepares the frame picture. SkinMainWindow then runs
 * a fixed sequence: it fills and copies the status panels, skins the frame, attaches logoPanel,
 * navigationBar and tabPanel, and skins the page panels, labels and buttons by control id. The
 * click routine is hooked only after the navigation bar has its items.
 */
#include "app/SkinSteps.h"

#include <cstdint>
#include <string>
#include <vector>

#include "app/MainWindow.h"
#include "app/NavigationHandlers.h"
#include "app/Settings.h"
#include "app/SkinObjects.h"
#include "base/Text.h"
#include "forms/Program.h"
#include "resources/pictures/Logo.h"
#include "resources/pictures/NavigationGear.h"
#include "resources/pictures/NavigationHome.h"
#include "resources/pictures/NavigationPower.h"
#include "resources/pictures/NavigationTicket.h"
#include "resources/pictures/NavigationUpdate.h"
#include "resources/pictures/WindowBackground.h"
#include "skin/controls/basic/ApplicationButtons.h"
#include "skin/controls/basic/LabelSkin.h"
#include "skin/core/SkinStartup.h"
#include "skin/core/SkinState.h"
#include "skin/frame/BackgroundPicture.h"
#include "skin/frame/SkinSettings.h"
#include "skin/frame/SkinWindow.h"

namespace vendaxo::app {
namespace {

constexpr int kCaptionHeight = 80;
constexpr int kStatusStripHeight = 25;
constexpr int kShareOfFreeWidth = -1;
constexpr int kCloseAnimation = 4;
constexpr COLORREF kThemeBaseColour = 0xB57933;
constexpr COLORREF kPageFill = 0xFAF4E7;
constexpr int kNavigationItemSize = 85;
constexpr COLORREF kNavigationCaptionColour = 0xFFFFFF;
constexpr int kTabMode = 1;
constexpr int kStretchedPicture = 3;

// Turns a control id into its window handle through Ctl; every attach and skin call below finds
// its control this way.
HWND Handle(std::uint32_t control) {
    return forms::ControlHandle(Ctl(control));
}

// Every call that takes a nine-part picture gets a new empty one; none is ever loaded.
skin::NinePartImage EmptyNinePartImage() {
    skin::NinePartImage image;
    image.Initialize();
    return image;
}

// Writes panels 1 and 2 of statusPanels in place. It must run before SkinFrame, which takes copies
// of the panels, or the frame would show their old texts. The second text is built from the
// contact setting as it reads at this moment.
void FillStatusPanels() {
    skin::StatusPanel& version = *statusPanels.At(1);
    version.width = kShareOfFreeWidth;
    version.text = "当前版本:V4.71";
    skin::StatusPanel& notice = *statusPanels.At(2);
    notice.width = kShareOfFreeWidth;
    notice.text = "技术支持QQ：" + CurrentSettings().contact;
}

// Copies each panel in the order ForEach gives, so the frame options hold their own values rather
// than references into statusPanels.
std::vector<skin::StatusPanel> StatusPanelCopies() {
    std::vector<skin::StatusPanel> panels;
    statusPanels.ForEach([&](const skin::StatusPanel& panel) { panels.push_back(panel); });
    return panels;
}

base::Bytes WindowBackgroundPicture() {
    return base::BytesOfConstant(pictures::windowBackgroundJpg, pictures::windowBackgroundJpgSize);
}

// buttonImage is declared before options and lives to the end of the function, because options
// holds only its address, which SkinWindow reads during the call.
void SkinFrame() {
    const skin::NinePartImage buttonImage = EmptyNinePartImage();
    skin::SkinWindowOptions options;
    options.captionHeight = kCaptionHeight;
    options.frameShown = true;
    options.sizable = false;
    options.hasHelpButton = false;
    options.hasMenuButton = true;
    options.drawTitle = true;
    options.captionBand = false;
    options.statusBarHeight = kStatusStripHeight;
    options.statusPanels = StatusPanelCopies();
    options.backgroundImage = WindowBackgroundPicture();
    options.buttonImage = &buttonImage;
    skin::SkinWindow(forms::WindowHandle(主窗口), options);
}

void AttachLogoPanel() {
    constexpr int kNoGlowEdges = 0;
    constexpr int kNoBorder = 0;
    constexpr COLORREF kNoGlossColour = 0;
    // The logo picture is drawn stretched on 画板1 as a rounded panel, with no glow edges, border or
    // gloss colour.
    logoPanel->Attach(Handle(画板1), skin::kRoundedPanel, kNoGlowEdges, kNoBorder, kNoGlossColour,
                      base::BytesOfConstant(pictures::logoPng, pictures::logoPngSize),
                      kStretchedPicture, EmptyNinePartImage());
}

// Only the base colour is set; every other field stays as a default-constructed SkinTheme has it.
void SetTheme() {
    skin::SkinTheme theme;
    theme.baseColour = kThemeBaseColour;
    skin::SetSkinTheme(theme);
}

void SetStatusTextStyle() {
    skin::StatusTextStyle style;
    style.inverse = false;
    style.halo = true;
    style.textColour = 0xFFFFFF;
    style.haloColour = 0xFF8800;
    style.fontFace = "宋体";
    style.fontSize = 15;
    skin::SetStatusBarTextStyle(forms::WindowHandle(主窗口), style);
}

// One navigation item: the embedded picture's bytes and their count, which BytesOfConstant takes
// together, and its caption.
struct NavigationItemPicture {
    const std::uint8_t* stored;
    std::size_t storedSize;
    const char* caption;
};

void AttachNavigationBar() {
    constexpr COLORREF kNoBackground = 0;
    constexpr int kOpaque = 255;
    navigationBar->Attach(Handle(导航画板), kNavigationItemSize, kNavigationItemSize,
                          kNavigationCaptionColour, kNoBackground, kOpaque, kTabMode, skin::kRowBar,
                          EmptyNinePartImage());
    const NavigationItemPicture items[] = {
        {pictures::navigationHomePng, pictures::navigationHomePngSize, "欢迎页"},
        {pictures::navigationTicketPng, pictures::navigationTicketPngSize, "发优惠券"},
        {pictures::navigationGearPng, pictures::navigationGearPngSize, "软件设置"},
        {pictures::navigationUpdatePng, pictures::navigationUpdatePngSize, "软件更新"},
        {pictures::navigationPowerPng, pictures::navigationPowerPngSize, "退出系统"},
    };
    constexpr int kPictureAboveCaption = 0;
    bool first = true;
    // first turns the selection flag into 1, 0, 0, 0, 0 over the five items.
    for (const NavigationItemPicture& item : items) {
        // The bar starts with the first item selected.
        navigationBar->AddItem(base::BytesOfConstant(item.stored, item.storedSize), item.caption,
                               kPictureAboveCaption, {}, 0, 0, first ? 1 : 0);
        first = false;
    }
}

void AttachTabPanel() {
    // The tab panel gets no picture and zeros for its other options; Redraw follows the attach so
    // the panel paints with its new skin.
    tabPanel->Attach(Handle(选择夹1), skin::kRoundedPanel, 0, 0, 0, {}, 0, EmptyNinePartImage());
    tabPanel->Redraw();
}

void SkinPagePanels() {
    struct PagePanel {
        std::uint32_t panel;
        int framed;
    };
    // Thirteen panels, all filled with kPageFill and opaque; framed, the last argument to
    // SkinPanel, is the only value that varies.
    const PagePanel panels[] = {
        {外形框1, 0},  {外形框4, 1},  {外形框5, 0},           {外形框6, 0}, {外形框3, 1},
        {外形框7, 1},  {外形框10, 1}, {外形框2, 1},           {外形框8, 1}, {外形框9, 1},
        {外形框11, 1}, {外形框12, 1}, {外形框_创建优惠券, 0},
    };
    constexpr int kFilledContainer = 1;
    constexpr int kOpaque = 255;
    for (const PagePanel& page : panels) {
        skin::SkinPanel(Handle(page.panel), kFilledContainer, kPageFill, kOpaque, page.framed);
    }
}

void SkinLabels() {
    struct Label {
        std::uint32_t label;
        COLORREF textColour;
    };
    constexpr COLORREF kBlack = 0;
    constexpr COLORREF kMaroon = 0x80;
    constexpr COLORREF kGrey = 0x808080;
    constexpr COLORREF kRed = 0xFF;
    // Twenty-seven labels, all in 宋体 at size 12 in regular style; only the colour varies:
    // twenty-two black, two grey, two red and one maroon.
    const Label labels[] = {
        {标签10, kMaroon}, {标签6, kBlack},  {标签7, kBlack},  {标签8, kGrey},   {标签14, kBlack},
        {标签9, kBlack},   {标签3, kBlack},  {标签4, kBlack},  {标签15, kBlack}, {标签34, kRed},
        {标签35, kGrey},   {标签17, kBlack}, {标签19, kBlack}, {标签22, kBlack}, {标签25, kBlack},
        {标签23, kBlack},  {标签24, kBlack}, {标签26, kBlack}, {标签27, kBlack}, {标签16, kBlack},
        {标签32, kBlack},  {标签11, kBlack}, {标签36, kBlack}, {标签37, kBlack}, {标签38, kBlack},
        {标签40, kBlack},  {标签28, kRed},
    };
    constexpr int kDefaultSize = 12;
    constexpr int kRegularStyle = 0;
    for (const Label& label : labels) {
        skin::SkinLabel(Handle(label.label), "宋体", kDefaultSize, kRegularStyle, label.textColour);
    }
}

void SkinButtons() {
    const std::uint32_t buttons[] = {
        按钮14, 按钮11, 按钮12,          按钮13,         按钮3,          按钮4,  按钮6,
        按钮21, 按钮22, 按钮10_调整金额, 按钮6_拆分标签, 按钮7_拆分标签, 按钮23, 按钮24,
        按钮1,  按钮2,  按钮7,           按钮8,          按钮9,          按钮10, 按钮25,
        按钮30, 按钮26, 按钮27,          按钮28,         按钮29,         按钮31, 按钮32,
    };
    constexpr int kCaptionBesidePicture = 1;
    constexpr int kFramed = 1;
    for (const std::uint32_t button : buttons) {
        // A new empty face for each button; its address is passed to SkinPushButton, and it goes
        // out of scope after that call.
        const skin::NinePartImage face = EmptyNinePartImage();
        skin::SkinPushButton(Handle(button), {}, kCaptionBesidePicture, {}, 0, skin::kNoGlowColour,
                             kFramed, &face);
    }
}

}  // namespace

void StartSkinModule() {
    skin::StartSkinModule();
    // Made while the window's controls are built; the frame's skinning takes it.
    skin::MakeFramePictureAhead(WindowBackgroundPicture(), skin::themeImageMode);
}

void StopSkinModule() {
    // The picture made ahead in StartSkinModule is dropped before GDI+ stops, and the token is
    // zeroed only once the shutdown call has returned.
    skin::DropFramePictureMadeAhead();
    skin::StopGdiplus(0, false);
    skin::startupGdiplusToken = 0;
}

void SkinMainWindow() {
    // FillStatusPanels must come before SkinFrame, which copies the panels; the three attach steps
    // set up the objects that the later calls use.
    FillStatusPanels();
    SkinFrame();
    AttachLogoPanel();
    SetTheme();
    skin::SetCloseAnimation(forms::WindowHandle(主窗口), kCloseAnimation);
    SetStatusTextStyle();
    AttachNavigationBar();
    AttachTabPanel();
    SkinPagePanels();
    SkinLabels();
    SkinButtons();
    // The click routine is set last, once the bar has all its items; OnNavigationItemClicked is
    // passed as a raw routine address.
    navigationBar->SetClickHandler(
        reinterpret_cast<skin::RoutineAddress>(&OnNavigationItemClicked));
}

void ClearNavigationSelection() {
    constexpr int kAnyItem = 3;
    navigationBar->SelectItem(kAnyItem, 0);
}

}  // namespace vendaxo::app
