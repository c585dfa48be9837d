#pragma once

// The window properties that tie windows to the skin's records. A property that was
// never set reads 0, which the skin uses as a value ("no owner", "no colour").

#include <windows.h>

#include <array>
#include <cstddef>

namespace vendaxo::skin::prop {

// Registry links.
inline constexpr char kHwLbId[] = "Hw_lbID";
inline constexpr char kHwFuId[] = "Hw_FuID";
inline constexpr char kHwHProc[] = "Hw_hProc";
// Control colours, brushes and the registry links of generic controls.
inline constexpr char kKjFuId[] = "Kj_FuID";
inline constexpr char kKjLbId[] = "Kj_lbID";
inline constexpr char kKjHProc[] = "Kj_hProc";
inline constexpr char kKjZtys[] = "Kj_Ztys";
inline constexpr char kKjJzzts[] = "Kj_Jzzts";
inline constexpr char kKjDxjb[] = "Kj_dxjb";
inline constexpr char kKjWtjb[] = "Kj_wtjb";
inline constexpr char kKjBjys[] = "Kj_bjys";
inline constexpr char kKjBjystmd[] = "Kj_bjystmd";
inline constexpr char kZqkSzqk[] = "Zqk_Szqk";
inline constexpr char kZqkBjs[] = "Zqk_bjs";
inline constexpr char kZqkBjstmd[] = "Zqk_bjstmd";
inline constexpr char kZqkGljb[] = "Zqk_gljb";
inline constexpr char kZqkLbId[] = "Zqk_LbID";
// Check-box animation and scroll-bar overlays.
inline constexpr char kXzkDhxg[] = "Xzk_dhxg";
inline constexpr char kMngdZct[] = "Mngd_zct";
// Layered panels and their background source.
inline constexpr char kMbZpf[] = "Mb_zpf";
inline constexpr char kWxkZpf[] = "Wxk_Zpf";
inline constexpr char kWxkCj[] = "Wxk_Cj";
inline constexpr char kWxkLbId[] = "Wxk_LBID";
inline constexpr char kWxkHProc[] = "Wxk_hProc";
// Tree-view image sets and layered-window composition.
inline constexpr char kSxkTpzsy[] = "Sxk_Tpzsy";
inline constexpr char kCkFcck[] = "CK_Fcck";
inline constexpr char kFcLbId[] = "Fc_lbID";
inline constexpr char kFcsxBjcj[] = "Fcsx_bjcj";
inline constexpr char kFcsxGycj[] = "Fcsx_gycj";
// Frame objects of skinned windows and message boxes.
inline constexpr char kCkCdjb[] = "Ck_cdjb";
inline constexpr char kCkGgcj[] = "CK_Ggcj";
inline constexpr char kCkYcjdx[] = "Ck_Ycjdx";
inline constexpr char kCkWtjbdx[] = "Ck_wtjbdx";
// Drop shadows.
inline constexpr char kYyckGlck[] = "Yyck_Glck";
inline constexpr char kYyckYysd[] = "Yyck_yysd";
inline constexpr char kYyckYyys[] = "Yyck_yyys";
inline constexpr char kYyckYyWz[] = "Yyck_yyWz";
inline constexpr char kYyckTmd[] = "Yyck_Tmd";

}  // namespace vendaxo::skin::prop

namespace vendaxo::skin {

// Every skin property goes through these. A write or removal changes the real property
// (for anything outside the skin that reads it) and an in-process mirror; a read answers
// from the mirror, so no message pays a round trip to the window server. A window's
// values go with the window. Safe from any thread of the process.
LONG_PTR ReadProp(HWND window, const char* name);
// Several values of one window read together, with one look into the mirror: a window
// procedure that needs three of them per message pays for one.
void ReadProps(HWND window, const char* const* names, LONG_PTR* values, std::size_t count);
// The same, for a window procedure reading its own window when a message arrives,
// before it has run anything: the window lives and belongs to the calling thread then,
// so the mirror need not ask the window manager who owns it (a read of any other
// window, or one after code that may have destroyed it, goes through ReadProps).
void ReadOwnWindowProps(HWND window, const char* const* names, LONG_PTR* values, std::size_t count);
void WriteProp(HWND window, const char* name, LONG_PTR value);
void RemoveSkinProp(HWND window, const char* name);

// How many windows the mirror keeps values for. Windows that are gone are cleared out
// whenever a window of a thread that owns mirrored windows is destroyed.
std::size_t MirroredWindowCount();

// A property that holds a number (an index, a colour, a flag).
inline int ReadNumberProp(HWND window, const char* name) {
    return static_cast<int>(ReadProp(window, name));
}

template <typename Handle>
Handle ReadHandleProp(HWND window, const char* name) {
    return reinterpret_cast<Handle>(ReadProp(window, name));
}

template <std::size_t Count>
std::array<LONG_PTR, Count> ReadProps(HWND window, const std::array<const char*, Count>& names) {
    std::array<LONG_PTR, Count> values{};
    ReadProps(window, names.data(), values.data(), Count);
    return values;
}

template <std::size_t Count>
std::array<LONG_PTR, Count> ReadOwnWindowProps(HWND window,
                                               const std::array<const char*, Count>& names) {
    std::array<LONG_PTR, Count> values{};
    ReadOwnWindowProps(window, names.data(), values.data(), Count);
    return values;
}

template <typename Handle>
void WriteHandleProp(HWND window, const char* name, Handle value) {
    WriteProp(window, name, reinterpret_cast<LONG_PTR>(value));
}

}  // namespace vendaxo::skin
