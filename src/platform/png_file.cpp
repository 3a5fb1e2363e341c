#include "platform/png_file.h"

#include "platform/qt_raster.h"

#include <QSaveFile>

#include <stdexcept>

namespace qv {

void SavePng(const TCanvas& canvas, const std::string& path)
{
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly) || !RasterOf(canvas).save(&file, "PNG") || !file.commit())
        throw std::runtime_error("cannot write " + path + ": " + file.errorString().toStdString());
}

}  // namespace qv
