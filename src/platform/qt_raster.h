#pragma once

#include "platform/canvas.h"

#include <QImage>

namespace qv {

// For the window that shows a canvas: its raster as Qt sees it.
const QImage& RasterOf(const TCanvas& canvas);

}  // namespace qv
