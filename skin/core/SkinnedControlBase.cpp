/*
 * Routes a subclassed window to one object: AttachToWindow claims a controlTable record, builds
 * its three thunks and installs the window-procedure thunk; Command serves the numbered requests;
 * DetachFromWindow, also run by the destructor, restores the window and frees the record.
 */
#include "skin/core/SkinnedControlBase.h"

#include "skin/core/SkinGlobals.h"
#include "skin/core/SkinRegistry.h"
#include "skin/core/Subclass.h"
#include "skin/core/WindowProps.h"

namespace vendaxo::skin {
namespace {

// The thunks' targets: each gets the address of a slot that holds the object.
using ObjectReference = SkinnedControlBase* const*;

// Thunks pass the address of a slot holding the object, so one dereference reaches it.
LRESULT CALLBACK WindowProcEntry(ObjectReference self, HWND window, UINT message, WPARAM wParam,
                                 LPARAM lParam) {
    return (*self)->WindowProc(window, message, wParam, lParam);
}

// The callback's result is always 0, whatever the derived EmptyCallback does.
LONG_PTR CALLBACK EmptyCallbackEntry(ObjectReference self, LONG_PTR a, LONG_PTR b) {
    (*self)->EmptyCallback(a, b);
    return 0;
}

LONG_PTR CALLBACK CommandEntry(ObjectReference self, LONG_PTR command, LONG_PTR a, LONG_PTR b) {
    return (*self)->Command(static_cast<int>(command), a, b);
}

template <typename Routine>
const void* AddressOf(Routine routine) {
    return reinterpret_cast<const void*>(routine);
}

// Sign-extends the low 16 bits: 0xFFFF gives -1, so a packed negative clip size keeps its sign.
short SignedWord(LONG_PTR value) {
    return static_cast<short>(value & 0xFFFF);
}

}  // namespace

LONG_PTR SkinnedControlBase::Command(int command, LONG_PTR a, LONG_PTR b) {
    switch (command) {
        case kSetRedrawFlagCommand:
            redrawFlag_ = a == 1 ? 1 : 0;
            return 0;
        case kGetRedrawFlagCommand:
            return redrawFlag_ != 0 ? 1 : 0;
        case kRedrawCommand:
            Redraw();
            return 0;
        // Packs the width into the low word and the height into the high word: width 300, height
        // 20 gives 0x0014012C; kSetClipSizeCommand unpacks the same layout from b.
        case kGetClipSizeCommand:
            return static_cast<LONG>(static_cast<DWORD>(clipWidth_) |
                                     (static_cast<DWORD>(clipHeight_) << 16));
        case kSetClipSizeCommand:
            clipWidth_ = SignedWord(b);
            clipHeight_ = SignedWord(b >> 16);
            return 0;
        default:
            return 0;
    }
}

bool SkinnedControlBase::MakeThunks(std::optional<int> controlIndex) {
    ControlTableRecord* record = controlTable.At(controlIndex.value_or(controlIndex_));
    if (!record) {
        return false;
    }
    // The numbers are the entry routines' argument counts without the object reference: four for a
    // window procedure, two for the callback, three for a command.
    record->windowProcThunk = BuildMethodThunk(this, AddressOf(&WindowProcEntry), 4);
    record->callbackThunk = BuildMethodThunk(this, AddressOf(&EmptyCallbackEntry), 2);
    record->commandThunk = BuildMethodThunk(this, AddressOf(&CommandEntry), 3);
    return true;
}

void SkinnedControlBase::Redraw() {
    redrawFlag_ = 1;
    InvalidateRect(window_, nullptr, FALSE);
}

void SkinnedControlBase::SetClipSize(int width, int height) {
    clipWidth_ = width;
    clipHeight_ = height;
}

void SkinnedControlBase::CopyBaseFields(const SkinnedControlBase& other) {
    window_ = other.window_;
    redrawFlag_ = other.redrawFlag_;
    controlIndex_ = other.controlIndex_;
    clipWidth_ = other.clipWidth_;
    clipHeight_ = other.clipHeight_;
}

void SkinnedControlBase::Initialize() {
    window_ = nullptr;
    redrawFlag_ = 0;
    controlIndex_ = 0;
}

SkinnedControlBase::~SkinnedControlBase() {
    if (procProperty_) {
        DetachFromWindow(procProperty_);
    }
}

int SkinnedControlBase::AttachToWindow(HWND window, const char* indexProperty,
                                       const char* procProperty) {
    // An index of 0 means no free record; the appended record's index is then the new count, so
    // indexes start at 1.
    int index =
        controlTable.FindIndex([](const ControlTableRecord& record) { return record.free != 0; });
    if (index == 0) {
        controlTable.AppendNew();
        index = controlTable.Count();
    }
    ControlTableRecord& record = *controlTable.At(index);
    // The record stays marked free while the thunks are built, so an early return leaves it open
    // for reuse.
    record.free = 1;
    record.window = nullptr;
    MakeThunks(index);
    if (record.windowProcThunk.Empty() || record.callbackThunk.Empty() ||
        record.commandThunk.Empty()) {
        return 0;
    }
    const auto procedure = reinterpret_cast<WNDPROC>(record.windowProcThunk.Entry());
    if (SubclassWindow(window, procedure, procProperty) == SubclassResult::Failed) {
        return 0;
    }
    WriteProp(window, prop::kHwFuId, FindSkinWindowIndex(window));
    WriteProp(window, indexProperty, index);
    // Only after the subclass succeeded is the record claimed and the object bound to the window
    // and index.
    record.window = window;
    record.free = 0;
    record.procProperty = procProperty;
    procProperty_ = procProperty;
    SetRedrawFlag(1);
    SetWindow(window);
    SetControlIndex(index);
    return index;
}

void SkinnedControlBase::DetachFromWindow(const char* procProperty) {
    ControlTableRecord* record = controlTable.At(controlIndex_);
    // Acts only while the record still belongs to this object's window, so a record since reused
    // by another control is left alone.
    if (!record || record->window != window_ || window_ == nullptr) {
        return;
    }
    RemoveSubclass(window_, procProperty);
    record->free = 1;
    record->window = nullptr;
    record->procProperty = nullptr;
    procProperty_ = nullptr;
}

}  // namespace vendaxo::skin
