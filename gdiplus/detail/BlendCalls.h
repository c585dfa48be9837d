/*
 * Every setter refuses a positions vector shorter than its factor or colour vector, then sends the
 * first vector's length as the count. Every getter sizes both vectors from GDI+'s count call
 * before filling them. Each path stores its status in lastGdiplusStatus.
 */
#pragma once

// The blends of a gradient brush kind (linear or path): GDI+ gives both the same calls
// under names of their own, and the wrappers hand them to the one implementation here.

#include "gdiplus/detail/CallRules.h"

#include <vector>

namespace vendaxo::gdiplus::detail {

template <typename Handle, auto SetFactors, auto GetFactors, auto CountFactors, auto SetColours,
          auto GetColours, auto CountColours, auto SetSigma, auto SetLinear>
struct BlendCalls {
    static bool SetBlend(Handle* brush, const std::vector<float>& factors,
                         const std::vector<float>& positions) {
        // Positions may be longer: with 3 factors and 4 positions GDI+ gets count 3 and never
        // reads the fourth.
        if (RefuseShorter(factors, positions)) {
            return false;
        }
        return StoreStatus(
            SetFactors(brush, DataOrNull(factors), DataOrNull(positions), CountOf(factors)));
    }
    static INT GetBlend(Handle* brush, std::vector<float>& factors, std::vector<float>& positions) {
        // A failed count leaves both vectors unchanged and returns 0; otherwise the count comes
        // back even when the fill fails, so check lastGdiplusStatus.
        return ReadCountedArrays(
            factors, positions, [&](INT* count) { return CountFactors(brush, count); },
            [&](float* blend, float* at, INT count) {
                return GetFactors(brush, blend, at, count);
            });
    }
    static INT GetBlendCount(Handle* brush) {
        // 0 means either no blend factors or a failed query.
        return Query<INT>([&](INT* count) { return CountFactors(brush, count); });
    }
    static bool SetPresetBlend(Handle* brush, const std::vector<ARGB>& colours,
                               const std::vector<float>& positions) {
        // The same length rule as SetBlend, with colours in place of factors.
        if (RefuseShorter(colours, positions)) {
            return false;
        }
        return StoreStatus(
            SetColours(brush, DataOrNull(colours), DataOrNull(positions), CountOf(colours)));
    }
    static INT GetPresetBlend(Handle* brush, std::vector<ARGB>& colours,
                              std::vector<float>& positions) {
        return ReadCountedArrays(
            colours, positions, [&](INT* count) { return CountColours(brush, count); },
            [&](ARGB* blend, float* at, INT count) { return GetColours(brush, blend, at, count); });
    }
    static INT GetPresetBlendCount(Handle* brush) {
        return Query<INT>([&](INT* count) { return CountColours(brush, count); });
    }
    static bool SetSigmaBlend(Handle* brush, float focus, float scale) {
        // Focus and scale go to GDI+ unchecked, and GDI+ judges their range.
        return StoreStatus(SetSigma(brush, focus, scale));
    }
    static bool SetLinearBlend(Handle* brush, float focus, float scale) {
        return StoreStatus(SetLinear(brush, focus, scale));
    }
};

}  // namespace vendaxo::gdiplus::detail
