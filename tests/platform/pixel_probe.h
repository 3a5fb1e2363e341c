#pragma once

#include "platform/canvas.h"

#include <string>

namespace qv::test {

// How many pixels of the rectangle (Right and Bottom excluded) have the colour.
inline int CountPixels(const TCanvas& canvas, TRect rect, TColor colour)
{
    int count = 0;
    for (int y = rect.Top; y < rect.Bottom; ++y)
        for (int x = rect.Left; x < rect.Right; ++x)
            count += canvas.Pixel(x, y) == colour ? 1 : 0;
    return count;
}

// The rows of the rectangle as text, one character per pixel: '#' for the
// colour, '.' for any other. Failures then show the picture.
inline std::string Picture(const TCanvas& canvas, TRect rect, TColor colour)
{
    std::string text;
    for (int y = rect.Top; y < rect.Bottom; ++y) {
        for (int x = rect.Left; x < rect.Right; ++x)
            text += canvas.Pixel(x, y) == colour ? '#' : '.';
        text += '\n';
    }
    return text;
}

// Where two rasters of the same size first differ, or empty when they hold
// the same pixels.
inline std::string FirstDifference(const TCanvas& a, const TCanvas& b)
{
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y))
                return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return {};
}

}  // namespace qv::test
