#include "platform/flood_fill.h"

#include <algorithm>

namespace qv {

void FloodFiller::Fill(const Raster& raster, int x, int y, std::uint32_t colour, TFillStyle style, std::uint32_t fill)
{
    if (!raster.Contains(x, y))
        return;
    if (style == fsSurface) {
        // Filled pixels no longer match, so no pixel is visited twice.
        if (fill != colour)
            Scan(raster, x, y, [colour](int, std::uint32_t pixel) { return pixel == colour; }, fill, false);
        return;
    }
    if (fill == colour) {
        // Filled pixels turn into border pixels and stop the fill by themselves.
        Scan(raster, x, y, [colour](int, std::uint32_t pixel) { return pixel != colour; }, fill, false);
        return;
    }
    PrepareMarks(raster);
    const std::uint16_t generation = generation_;
    const std::uint16_t* marks = marks_.data();
    Scan(raster, x, y,
         [colour, generation, marks](int index, std::uint32_t pixel) {
             return pixel != colour && marks[index] != generation;
         },
         fill, true);
}

void FloodFiller::PrepareMarks(const Raster& raster)
{
    const std::size_t size = std::size_t(raster.Width) * std::size_t(raster.Height);
    if (marks_.size() != size || generation_ == UINT16_MAX) {
        marks_.assign(size, 0);
        generation_ = 0;
    }
    ++generation_;
}

template <typename Inside>
void FloodFiller::Scan(const Raster& raster, int x, int y, Inside inside, std::uint32_t fill, bool mark)
{
    const int width = raster.Width;
    const auto in = [&](int px, int py) { return inside(py * width + px, raster.At(px, py)); };
    seeds_.clear();
    seeds_.push_back({x, y});
    while (!seeds_.empty()) {
        const TPoint seed = seeds_.back();
        seeds_.pop_back();
        if (!in(seed.X, seed.Y))
            continue;
        int left = seed.X;
        while (left > 0 && in(left - 1, seed.Y))
            --left;
        int right = seed.X;
        while (right < width - 1 && in(right + 1, seed.Y))
            ++right;
        raster.FillSpan(seed.Y, left, right, fill);
        if (mark)
            std::fill_n(marks_.begin() + std::ptrdiff_t(seed.Y) * width + left, right - left + 1, generation_);
        for (const int row : {seed.Y - 1, seed.Y + 1}) {
            if (row < 0 || row >= raster.Height)
                continue;
            bool inRun = false;
            for (int px = left; px <= right; ++px) {
                const bool here = in(px, row);
                if (here && !inRun)
                    seeds_.push_back({px, row});
                inRun = here;
            }
        }
    }
}

}  // namespace qv
