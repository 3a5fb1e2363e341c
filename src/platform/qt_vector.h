#pragma once

#include "platform/vector_canvas.h"

class QPagedPaintDevice;

namespace qv {

// For the window that prints: the drawing on a printer or its preview, a
// page at a time as the drawing asks.
void DrawOnDevice(QPagedPaintDevice& device, const VectorDrawing& draw);

}  // namespace qv
