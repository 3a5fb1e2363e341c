#pragma once

#include "platform/graphics_types.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace qv {

// The pixels of a 32-bit RGB image (0xffRRGGBB each), as the drawing
// routines see them. Every write is clipped to the raster.
struct Raster {
    std::uint32_t* Bits = nullptr;
    int Width = 0;
    int Height = 0;
    std::ptrdiff_t Stride = 0;  // pixels from one row to the next

    bool Contains(std::int64_t x, std::int64_t y) const { return x >= 0 && y >= 0 && x < Width && y < Height; }
    std::uint32_t* Row(int y) const { return Bits + y * Stride; }
    std::uint32_t& At(int x, int y) const { return Row(y)[x]; }

    // Pixels x0..x1 of row y, both ends included.
    void FillSpan(std::int64_t y, std::int64_t x0, std::int64_t x1, std::uint32_t pixel) const
    {
        if (y < 0 || y >= Height)
            return;
        x0 = std::max<std::int64_t>(x0, 0);
        x1 = std::min<std::int64_t>(x1, Width - 1);
        if (x0 <= x1)
            std::fill(Row(int(y)) + x0, Row(int(y)) + x1 + 1, pixel);
    }

    // Columns left..right-1 of rows top..bottom-1.
    void FillBox(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom, std::uint32_t pixel) const
    {
        top = std::max<std::int64_t>(top, 0);
        bottom = std::min<std::int64_t>(bottom, Height);
        for (std::int64_t y = top; y < bottom; ++y)
            FillSpan(y, left, right - 1, pixel);
    }

    // Pixels y0..y1 of column x, both ends included.
    void FillColumn(std::int64_t x, std::int64_t y0, std::int64_t y1, std::uint32_t pixel) const
    {
        if (x < 0 || x >= Width)
            return;
        y0 = std::max<std::int64_t>(y0, 0);
        y1 = std::min<std::int64_t>(y1, Height - 1);
        for (std::int64_t y = y0; y <= y1; ++y)
            Row(int(y))[x] = pixel;
    }
};

constexpr std::uint32_t PixelOf(TColor colour)
{
    return 0xFF000000u | ((colour & 0xFFu) << 16) | (colour & 0xFF00u) | ((colour >> 16) & 0xFFu);
}

constexpr TColor ColorOf(std::uint32_t pixel)
{
    return ((pixel >> 16) & 0xFFu) | (pixel & 0xFF00u) | ((pixel & 0xFFu) << 16);
}

}  // namespace qv
