#include "platform/line_raster.h"

#include <algorithm>
#include <cstdlib>

namespace qv {

namespace {

using i64 = std::int64_t;

// The round nib of a wide pen: rows (and, being symmetric, columns) First..Last
// around the centre pixel; row d covers Left(d) .. Right(d).
struct Nib {
    explicit Nib(int width) : First(-(width / 2)), Last(-(width / 2) + width - 1), radius_(width / 2.0) {}

    int Left(int d) const
    {
        const double centre = (First + Last) / 2.0;
        const double dy = d - centre;
        int left = First;
        while ((left - centre) * (left - centre) + dy * dy > radius_ * radius_)
            ++left;
        return left;
    }
    int Right(int d) const { return First + Last - Left(d); }

    int First;
    int Last;

private:
    double radius_;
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

void StrokeHorizontal(const Raster& raster, TPoint from, TPoint to, int width, std::uint32_t pixel)
{
    if (width <= 1) {
        if (to.X > from.X)
            raster.FillSpan(from.Y, from.X, i64(to.X) - 1, pixel);
        else
            raster.FillSpan(from.Y, i64(to.X) + 1, from.X, pixel);
        return;
    }
    const Nib nib(width);
    const i64 left = std::min(from.X, to.X);
    const i64 right = std::max(from.X, to.X);
    for (int d = nib.First; d <= nib.Last; ++d)
        raster.FillSpan(i64(from.Y) + d, left + nib.Left(d), right + nib.Right(d), pixel);
}

void StrokeVertical(const Raster& raster, TPoint from, TPoint to, int width, std::uint32_t pixel)
{
    if (width <= 1) {
        if (to.Y > from.Y)
            raster.FillColumn(from.X, from.Y, i64(to.Y) - 1, pixel);
        else
            raster.FillColumn(from.X, i64(to.Y) + 1, from.Y, pixel);
        return;
    }
    const Nib nib(width);
    const i64 top = std::min(from.Y, to.Y);
    const i64 bottom = std::max(from.Y, to.Y);
    for (int d = nib.First; d <= nib.Last; ++d)
        raster.FillColumn(i64(from.X) + d, top + nib.Left(d), bottom + nib.Right(d), pixel);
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
    if (from == to) {
        if (penWidth > 1)
            Stamp(raster, Nib(penWidth), from.X, from.Y, pixel);
    } else if (from.Y == to.Y) {
        StrokeHorizontal(raster, from, to, penWidth, pixel);
    } else if (from.X == to.X) {
        StrokeVertical(raster, from, to, penWidth, pixel);
    } else {
        StrokeSlanted(raster, from, to, penWidth, pixel);
    }
}

}  // namespace qv
