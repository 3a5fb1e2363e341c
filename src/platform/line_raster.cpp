#include "platform/line_raster.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace qv {

namespace {

using i64 = std::int64_t;

// The round nib of a wide pen: rows (and, being symmetric, columns) First..Last
// around the centre pixel; row d covers Left(d) .. Right(d). In doubled
// coordinates the centre and the radius are whole numbers. The rows of the
// usual narrow pens are worked out once per stroke, not once per pixel row.
struct Nib {
    explicit Nib(int width) : First(-(width / 2)), Last(-(width / 2) + width - 1), width_(width)
    {
        if (width_ <= MaxKept)
            for (int d = First; d <= Last; ++d)
                lefts_[std::size_t(d - First)] = WorkOutLeft(d);
    }

    int Left(int d) const { return width_ <= MaxKept ? lefts_[std::size_t(d - First)] : WorkOutLeft(d); }
    int Right(int d) const { return First + Last - Left(d); }

    int First;
    int Last;

private:
    static constexpr int MaxKept = 16;

    int WorkOutLeft(int d) const
    {
        const int centre2 = First + Last;
        const int dy2 = 2 * d - centre2;
        int left = First;
        while ((2 * left - centre2) * (2 * left - centre2) + dy2 * dy2 > width_ * width_)
            ++left;
        return left;
    }

    int width_;
    std::array<int, MaxKept> lefts_{};
};

void Stamp(const Raster& raster, const Nib& nib, i64 x, i64 y, std::uint32_t pixel)
{
    for (int d = nib.First; d <= nib.Last; ++d)
        raster.FillSpan(y + d, x + nib.Left(d), x + nib.Right(d), pixel);
}

// floor((2a + b) / 2b) for b > 0: a / b rounded to the nearest, halves up.
// 128 bits, because a is a product of two pixel distances.
i64 RoundedQuotient(__int128 a, i64 b)
{
    const __int128 n = 2 * a + b;
    const __int128 d = 2 * __int128{b};
    return i64(n >= 0 ? n / d : -((-n + d - 1) / d));
}

// `width` pixels from `at` on each of `rows` rows. A thick pen's few pixels
// a row are written with no loop of their own: its setup would cost more
// than the writes.
template <int Width>
void FillNarrowColumns(std::uint32_t* at, std::ptrdiff_t stride, i64 rows, std::uint32_t pixel)
{
    for (i64 y = 0; y < rows; ++y, at += stride)
        for (int k = 0; k < Width; ++k)
            at[k] = pixel;
}

void FillColumns(std::uint32_t* at, std::ptrdiff_t stride, i64 rows, int width, std::uint32_t pixel)
{
    switch (width) {
    case 1: return FillNarrowColumns<1>(at, stride, rows, pixel);
    case 2: return FillNarrowColumns<2>(at, stride, rows, pixel);
    case 3: return FillNarrowColumns<3>(at, stride, rows, pixel);
    case 4: return FillNarrowColumns<4>(at, stride, rows, pixel);
    case 5: return FillNarrowColumns<5>(at, stride, rows, pixel);
    default:
        for (i64 y = 0; y < rows; ++y, at += stride)
            std::fill_n(at, width, pixel);
    }
}

// A horizontal or vertical line at `across`, from `from` to `to` along it.
// Wide lines are drawn a pixel row at a time, vertical ones included: rows
// are contiguous in memory.
void StrokeStraight(const Raster& raster, bool horizontal, i64 across, i64 from, i64 to, int width,
                    std::uint32_t pixel)
{
    const i64 low = std::min(from, to);
    const i64 high = std::max(from, to);
    if (width <= 1) {
        const i64 first = to > from ? from : to + 1;
        const i64 last = to > from ? to - 1 : from;
        if (horizontal)
            raster.FillSpan(across, first, last, pixel);
        else
            raster.FillColumn(across, first, last, pixel);
        return;
    }
    const Nib nib(width);
    if (horizontal) {
        for (int d = nib.First; d <= nib.Last; ++d)
            raster.FillSpan(across + d, low + nib.Left(d), high + nib.Right(d), pixel);
        return;
    }
    if (across + nib.Last < 0 || across + nib.First >= raster.Width)
        return;
    // Row y is crossed by the nib row nearest the centre among those of the
    // stamps on low..high.
    const i64 top = std::max<i64>(low + nib.First, 0);
    const i64 bottom = std::min<i64>(high + nib.Last, raster.Height - 1);
    const auto cap = [&](i64 from, i64 to, i64 end) {
        for (i64 y = from; y <= to; ++y)
            raster.FillSpan(y, across + nib.Left(int(y - end)), across + nib.Right(int(y - end)), pixel);
    };
    cap(top, std::min(low - 1, bottom), low);
    // Between the ends every row is the nib's widest: the bulk of a long
    // line, clipped once.
    const i64 left = std::max<i64>(across + nib.Left(0), 0);
    const i64 right = std::min<i64>(across + nib.Right(0), raster.Width - 1);
    const i64 first = std::max(low, top);
    const i64 last = std::min(high, bottom);
    if (left <= right && first <= last)
        FillColumns(raster.Row(int(first)) + left, raster.Stride, last - first + 1, int(right - left + 1), pixel);
    cap(std::max(high + 1, top), bottom, high);
}

// Steps along the longer axis; only the steps that can touch the raster are
// visited, so a line far longer than the raster costs no more than one across it.
void StrokeSlanted(const Raster& raster, TPoint from, TPoint to, int width, std::uint32_t pixel)
{
    const bool alongX = std::abs(i64(to.X) - from.X) >= std::abs(i64(to.Y) - from.Y);
    const i64 major0 = alongX ? from.X : from.Y;
    const i64 minor0 = alongX ? from.Y : from.X;
    const i64 majorDelta = (alongX ? i64(to.X) : i64(to.Y)) - major0;
    const i64 minorDelta = (alongX ? i64(to.Y) : i64(to.X)) - minor0;
    const i64 steps = std::abs(majorDelta);
    const i64 direction = majorDelta > 0 ? 1 : -1;
    const bool thin = width <= 1;
    const Nib nib(std::max(width, 1));

    const i64 low = -i64(nib.Last);
    const i64 high = i64(alongX ? raster.Width : raster.Height) - 1 + nib.Last;
    i64 first = direction > 0 ? low - major0 : major0 - high;
    i64 last = direction > 0 ? high - major0 : major0 - low;
    first = std::max<i64>(first, 0);
    last = std::min<i64>(last, thin ? steps - 1 : steps);

    for (i64 k = first; k <= last; ++k) {
        const i64 major = major0 + direction * k;
        const i64 minor = minor0 + RoundedQuotient(__int128{k} * minorDelta, steps);
        const i64 x = alongX ? major : minor;
        const i64 y = alongX ? minor : major;
        if (thin) {
            if (raster.Contains(x, y))
                raster.At(int(x), int(y)) = pixel;
        } else {
            Stamp(raster, nib, x, y, pixel);
        }
    }
}

}  // namespace

void StrokeLine(const Raster& raster, TPoint from, TPoint to, int penWidth, std::uint32_t pixel)
{
    // Nothing of a line whose nib never reaches the raster shows; a board
    // mostly beyond the raster has many such lines.
    const i64 reach = std::max(penWidth, 1);
    if (std::max<i64>(from.X, to.X) + reach < 0 || std::min<i64>(from.X, to.X) - reach >= raster.Width ||
        std::max<i64>(from.Y, to.Y) + reach < 0 || std::min<i64>(from.Y, to.Y) - reach >= raster.Height)
        return;
    if (from == to) {
        if (penWidth > 1)
            Stamp(raster, Nib(penWidth), from.X, from.Y, pixel);
    } else if (from.Y == to.Y) {
        StrokeStraight(raster, true, from.Y, from.X, to.X, penWidth, pixel);
    } else if (from.X == to.X) {
        StrokeStraight(raster, false, from.X, from.Y, to.Y, penWidth, pixel);
    } else {
        StrokeSlanted(raster, from, to, penWidth, pixel);
    }
}

}  // namespace qv
