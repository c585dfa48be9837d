#pragma once

// The state bits every button painter takes: those of DRAWITEMSTRUCT::itemState.

namespace vendaxo::skin {

inline constexpr int kPressedState = 0x1;   // ODS_SELECTED
inline constexpr int kDisabledState = 0x4;  // ODS_DISABLED
inline constexpr int kFocusState = 0x10;    // ODS_FOCUS
inline constexpr int kHotState = 0x40;      // ODS_HOTLIGHT; a hover repaint adds it

inline bool HasState(int state, int bit) {
    return (state & bit) != 0;
}

// How radio buttons and check boxes read the bits: disabled wins, pressed counts only
// while hot, focus is not drawn.
struct ToggleLook {
    bool disabled = false;
    bool hot = false;
    bool pressed = false;
};

inline ToggleLook ToggleLookOf(int state) {
    if (HasState(state, kDisabledState)) {
        return {true, false, false};
    }
    if (HasState(state, kHotState)) {
        return {false, true, HasState(state, kPressedState)};
    }
    return {};
}

}  // namespace vendaxo::skin
