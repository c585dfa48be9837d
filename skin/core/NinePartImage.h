#pragma once

#include "base/Text.h"

#include <array>
#include <cstdint>
#include <vector>

namespace vendaxo::gdiplus {
class GraphicsWrapper;
}

namespace vendaxo::skin {

// One cut part of a picture, kept as the PNG of a 32-bit ARGB bitmap.
struct ImagePart {
    int width = 0;
    int height = 0;
    base::Bytes picture;  // empty when the part is absent or its cut failed
};

// Up to four state pictures of a skinned element, each cut once at the magenta marks
// it carries into nine parts (corners, edges, centre) and drawn into a rectangle of
// any size: corners at their own size, edges and centre tiled. Copying an object
// copies every part.
class NinePartImage {
public:
    static constexpr int kStateCount = 4;
    static constexpr int kPartCount = 9;
    using PartList = std::vector<ImagePart>;

    struct Size {
        int width = 0;
        int height = 0;
    };

    // Sets the unloaded state (parts and options stay as they are until Load).
    void Initialize() { loaded_ = false; }

    // State pictures 2 to 4 that are not given (empty) take state 1's parts.
    bool Load(const base::Bytes& state1, const base::Bytes& state2 = {},
              const base::Bytes& state3 = {}, const base::Bytes& state4 = {}, int option1 = 10,
              int option2 = 3);
    bool IsLoaded() const { return loaded_; }
    // Which load put the present pictures in, unique in the process (0 before any): a
    // picture kept from drawing them names them by it.
    std::uint64_t LoadNumber() const { return loadNumber_; }
    int GetOption1() const { return option1_; }
    int GetOption2() const { return option2_; }
    // `state` counts from 1.
    Size GetStateSize(int state) const;
    Size GetState1Size() const { return GetStateSize(1); }
    Size GetState2Size() const { return GetStateSize(2); }
    Size GetState3Size() const { return GetStateSize(3); }
    Size GetState4Size() const { return GetStateSize(4); }
    const PartList& GetParts(int state) const;

    void SetRect(int x, int y, int width, int height);
    void DrawParts(gdiplus::GraphicsWrapper& graphics, const PartList& parts) const;
    void DrawState1(gdiplus::GraphicsWrapper& graphics) const;
    void DrawState2(gdiplus::GraphicsWrapper& graphics) const;
    void DrawState3(gdiplus::GraphicsWrapper& graphics) const;
    void DrawState4(gdiplus::GraphicsWrapper& graphics) const;

    // Cuts a picture into the nine parts of `parts`; returns its size packed as
    // height << 16 | width.
    static std::uint32_t Split(const base::Bytes& picture, PartList& parts);

private:
    bool loaded_ = false;
    std::uint64_t loadNumber_ = 0;
    int option1_ = 0;
    int option2_ = 0;
    std::array<PartList, kStateCount> parts_{};
    int targetX_ = 0;
    int targetY_ = 0;
    int targetWidth_ = 0;
    int targetHeight_ = 0;
    std::array<Size, kStateCount> sizes_{};
};

}  // namespace vendaxo::skin
