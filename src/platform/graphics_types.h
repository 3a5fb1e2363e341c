#pragma once

#include "platform/small_set.h"

#include <cstdint>

namespace qv {

// 0x00BBGGRR: red in the lowest byte.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x00000000;
inline constexpr TColor clRed = 0x000000FF;
inline constexpr TColor clOlive = 0x00008080;
inline constexpr TColor clBlue = 0x00FF0000;
inline constexpr TColor clWhite = 0x00FFFFFF;
// What Pixel answers for a point outside the raster; no drawn pixel has it.
inline constexpr TColor clInvalid = 0xFFFFFFFF;

enum TFontStyle : std::uint8_t { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = SmallSet<TFontStyle>;

// Fixed-pitch faces and proportional ones map to different installed fonts.
enum TFontPitch : std::uint8_t { fpDefault, fpFixed, fpVariable };

enum TBrushStyle : std::uint8_t { bsSolid, bsClear };

// Surface: fill the pixels of the given colour; border: fill up to it.
enum TFillStyle : std::uint8_t { fsSurface, fsBorder };

struct TPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(TPoint, TPoint) = default;
};

struct TSize {
    int cx = 0;
    int cy = 0;
    friend bool operator==(TSize, TSize) = default;
};

// Right and Bottom lie just outside, as in the framework.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    friend bool operator==(TRect, TRect) = default;
};

}  // namespace qv
