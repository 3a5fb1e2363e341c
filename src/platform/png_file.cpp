/*
 * Encodes the canvas's raster into a memory buffer and passes the finished bytes to
 * SaveFileContent, so a failed encoding throws before any saving begins.
 */
#include "platform/png_file.h"

#include "disk/safe_save.h"
#include "platform/qt_raster.h"

#include <QBuffer>

#include <stdexcept>

namespace qv {

void SavePng(const TCanvas& canvas, const std::string& path)
{
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !RasterOf(canvas).save(&buffer, "PNG"))
        throw std::runtime_error("cannot encode " + path + " as PNG");
    SaveFileContent(path, std::string_view(png.constData(), std::size_t(png.size())));
}

}  // namespace qv
