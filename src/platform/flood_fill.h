#pragma once

#include "platform/graphics_types.h"
#include "platform/raster.h"

#include <cstdint>
#include <vector>

namespace qv {

// Scanline flood fill with four-way connectivity and exact colour matches.
// Keeps its work buffers between fills, so a fill allocates nothing once
// the raster size has settled.
class FloodFiller {
public:
    // Surface: fills the region of pixels equal to `colour` around (x, y).
    // Border: fills the region around (x, y) that ends at pixels equal to `colour`.
    // A start outside the raster, or not in the region, fills nothing.
    void Fill(const Raster& raster, int x, int y, std::uint32_t colour, TFillStyle style, std::uint32_t fill);

private:
    // Row Y is still to be scanned between Left and Right; row Y - Dy, the
    // row it was found from, is scanned there already.
    struct Segment {
        int Y;
        int Left;
        int Right;
        int Dy;
    };

    template <typename Region>
    void Scan(const Raster& raster, int x, int y, const Region& region);
    // A border fill whose region is a box, as a cell's or a rectangle's is,
    // fills the box at once; false when the region is no box.
    static bool FillBox(const Raster& raster, int x, int y, std::uint32_t border, std::uint32_t fill);
    void PrepareMarks(const Raster& raster);

    std::vector<Segment> segments_;
    // A pixel belongs to the current border fill when its mark equals generation_,
    // so the marks need no clearing between fills.
    std::vector<std::uint16_t> marks_;
    std::uint16_t generation_ = 0;
};

}  // namespace qv
