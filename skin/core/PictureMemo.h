#pragma once

// The last picture a control drew over its composed background, kept with that
// background and a text naming everything else the drawing read ("looks"). Shown again
// over the same pixels with the same looks, the control takes the kept picture instead
// of drawing: text through GDI+ costs many times the copy, and a page switch shows every
// control of the page again over the background it had before.

#include <windows.h>

#include <string>
#include <vector>

namespace vendaxo::skin {

// A looks text built from numbers and texts, each closed by a separator, and a text by
// its length too, so that no two different lists give the same text.
class Looks {
public:
    Looks& Add(long long number) {
        text_ += std::to_string(number);
        text_ += ';';
        return *this;
    }
    Looks& Add(const std::string& text) {
        Add(static_cast<long long>(text.size()));
        text_ += text;
        return *this;
    }
    Looks& Add(const std::vector<BYTE>& bytes) {
        return Add(std::string(bytes.begin(), bytes.end()));
    }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

struct PictureMemo {
    std::string looks;
    std::vector<BYTE> background;
    std::vector<BYTE> picture;
};

// True when the pixels of `dc` (a memory DC holding a 32-bit DIB section) are the memo's
// background and `looks` its looks: the kept picture is then in `dc`. Otherwise the memo
// takes the pixels as its background and forgets its picture, and the caller draws and
// then calls KeepPicture. False, keeping nothing, for a DC without such a section.
bool RecallPicture(HDC dc, PictureMemo& memo, const std::string& looks);

// Keeps the pixels of `dc` as the picture drawn with `looks` over the background
// RecallPicture took.
void KeepPicture(HDC dc, PictureMemo& memo, const std::string& looks);

}  // namespace vendaxo::skin
