#include "platform/flood_fill.h"

#include <algorithm>

namespace qv {

namespace {

// Each kind of region says, a row at a time, which pixels it still takes,
// and takes a run of them; a taken pixel is never taken again.
struct SurfaceRegion {
    std::uint32_t colour;
    std::uint32_t fill;  // differs from colour
    const Raster& raster;

    struct Row {
        std::uint32_t* pixels;
        std::uint32_t colour;
        std::uint32_t fill;
        bool Takes(int x) const { return pixels[x] == colour; }
        void Take(int left, int right) const { std::fill(pixels + left, pixels + right + 1, fill); }
    };
    Row At(int y) const { return {raster.Row(y), colour, fill}; }
};

// The fill colour is the border colour, so taken pixels become border.
struct SelfBorderRegion {
    std::uint32_t border;
    const Raster& raster;

    struct Row {
        std::uint32_t* pixels;
        std::uint32_t border;
        bool Takes(int x) const { return pixels[x] != border; }
        void Take(int left, int right) const { std::fill(pixels + left, pixels + right + 1, border); }
    };
    Row At(int y) const { return {raster.Row(y), border}; }
};

// Pixels may already have the fill colour, so taken pixels are marked.
struct MarkedBorderRegion {
    std::uint32_t border;
    std::uint32_t fill;
    const Raster& raster;
    std::uint16_t* marks;
    std::uint16_t generation;

    struct Row {
        std::uint32_t* pixels;
        std::uint16_t* marks;
        std::uint32_t border;
        std::uint32_t fill;
        std::uint16_t generation;
        bool Takes(int x) const { return pixels[x] != border && marks[x] != generation; }
        void Take(int left, int right) const
        {
            std::fill(pixels + left, pixels + right + 1, fill);
            std::fill(marks + left, marks + right + 1, generation);
        }
    };
    Row At(int y) const { return {raster.Row(y), marks + std::ptrdiff_t(y) * raster.Width, border, fill, generation}; }
};

struct RowSurvey {
    bool HasBorder;
    bool Unfilled;
};

// Branch-free and in blocks of a fixed size, so that the compiler reads
// whole vectors at a time: a box as large as the raster is read every time
// a board is drawn.
RowSurvey Survey(const std::uint32_t* pixels, int count, std::uint32_t border, std::uint32_t fill)
{
    constexpr int Block = 16;
    std::uint32_t borders = 0;
    std::uint32_t differences = 0;
    int i = 0;
    for (; i + Block <= count; i += Block)
        for (int k = 0; k < Block; ++k) {
            borders |= std::uint32_t(pixels[i + k] == border);
            differences |= pixels[i + k] ^ fill;
        }
    for (; i < count; ++i) {
        borders |= std::uint32_t(pixels[i] == border);
        differences |= pixels[i] ^ fill;
    }
    return {borders != 0, differences != 0};
}

}  // namespace

void FloodFiller::Fill(const Raster& raster, int x, int y, std::uint32_t colour, TFillStyle style, std::uint32_t fill)
{
    if (!raster.Contains(x, y))
        return;
    if (style == fsSurface) {
        if (fill != colour)
            Scan(raster, x, y, SurfaceRegion{colour, fill, raster});
    } else if (FillBox(raster, x, y, colour, fill)) {
        return;
    } else if (fill == colour) {
        Scan(raster, x, y, SelfBorderRegion{colour, raster});
    } else {
        PrepareMarks(raster);
        Scan(raster, x, y, MarkedBorderRegion{colour, fill, raster, marks_.data(), generation_});
    }
}

// A box with no border pixel inside and border pixels (or the raster's edge)
// all along its four sides is the whole region of any point in it. Found
// from the start's row and column, then checked a row at a time.
bool FloodFiller::FillBox(const Raster& raster, int x, int y, std::uint32_t border, std::uint32_t fill)
{
    const auto isBorder = [border](std::uint32_t pixel) { return pixel == border; };
    const std::uint32_t* row = raster.Row(y);
    if (row[x] == border)
        return false;
    const int left = int(std::find_if(std::make_reverse_iterator(row + x), std::make_reverse_iterator(row), isBorder).base() - row);
    const int right = int(std::find_if(row + x, row + raster.Width, isBorder) - row) - 1;
    int top = y;
    while (top > 0 && raster.At(x, top - 1) != border)
        --top;
    int bottom = y;
    while (bottom < raster.Height - 1 && raster.At(x, bottom + 1) != border)
        ++bottom;
    const auto allBorder = [&](int rowY) {
        const std::uint32_t* pixels = raster.Row(rowY);
        return std::all_of(pixels + left, pixels + right + 1, isBorder);
    };
    if ((top > 0 && !allBorder(top - 1)) || (bottom < raster.Height - 1 && !allBorder(bottom + 1)))
        return false;
    bool filled = true;
    for (int rowY = top; rowY <= bottom; ++rowY) {
        const std::uint32_t* pixels = raster.Row(rowY);
        if ((left > 0 && pixels[left - 1] != border) || (right < raster.Width - 1 && pixels[right + 1] != border))
            return false;
        const RowSurvey survey = Survey(pixels + left, right - left + 1, border, fill);
        if (survey.HasBorder)
            return false;
        filled = filled && !survey.Unfilled;
    }
    // A region already in the fill colour, as a cell of a board just drawn
    // is, needs no writing.
    if (!filled)
        raster.FillBox(left, top, right + 1, bottom + 1, fill);
    return true;
}

void FloodFiller::PrepareMarks(const Raster& raster)
{
    // Marks of earlier fills are all below the new generation whatever the
    // raster's shape was then, so a buffer large enough serves every fill.
    const std::size_t size = std::size_t(raster.Width) * std::size_t(raster.Height);
    if (marks_.size() < size || generation_ == UINT16_MAX) {
        marks_.assign(std::max(size, marks_.size()), 0);
        generation_ = 0;
    }
    ++generation_;
}

// Runs are found and taken a row at a time; from each run the next row on is
// scanned along the run, and the row it came from only where the run reaches
// past the stretch that row was scanned along.
template <typename Region>
void FloodFiller::Scan(const Raster& raster, int x, int y, const Region& region)
{
    const int width = raster.Width;
    if (!region.At(y).Takes(x))
        return;
    // Row y is scanned as if found from the row below, and the row below as
    // if found from row y: between them they cover the start's neighbours.
    segments_.clear();
    segments_.push_back({y + 1, x, x, 1});
    segments_.push_back({y, x, x, -1});
    while (!segments_.empty()) {
        const Segment s = segments_.back();
        segments_.pop_back();
        if (s.Y < 0 || s.Y >= raster.Height)
            continue;
        const auto row = region.At(s.Y);
        for (int px = s.Left; px <= s.Right; ++px) {
            if (!row.Takes(px))
                continue;
            int runLeft = px;
            if (px == s.Left)
                while (runLeft > 0 && row.Takes(runLeft - 1))
                    --runLeft;
            int runRight = px;
            while (runRight < width - 1 && row.Takes(runRight + 1))
                ++runRight;
            row.Take(runLeft, runRight);
            segments_.push_back({s.Y + s.Dy, runLeft, runRight, s.Dy});
            if (runLeft < s.Left)
                segments_.push_back({s.Y - s.Dy, runLeft, s.Left - 1, -s.Dy});
            if (runRight > s.Right)
                segments_.push_back({s.Y - s.Dy, s.Right + 1, runRight, -s.Dy});
            px = runRight + 1;
        }
    }
}

}  // namespace qv
