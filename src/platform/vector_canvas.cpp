/*
 * Draws in page points through a QPainter, converting positions and lengths to device units with
 * one factor, Scale. Paint opens the painter on a device, lends it to a VectorCanvas for the
 * duration of the drawing callback and closes it again. DrawOnDevice does this on a paged device,
 * VectorFileContent on an SVG or PDF writer that fills a memory buffer.
 */
#include "platform/qt_vector.h"

#include "platform/raster.h"
#include "platform/text_cache.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <cmath>
#include <stdexcept>

namespace qv {

namespace {

// An SVG's user unit is then one point, as the page's are.
constexpr int PointsPerInch = 72;

QColor ColourOf(TColor colour)
{
    // PixelOf swaps the red and blue bytes into Qt's order: clRed, 0x000000FF, becomes 0xFFFF0000.
    return QColor::fromRgb(PixelOf(colour));
}

// Fonts are sized in points against the device's resolution, so they need
// no scaling of their own.
QFont FontOf(const VectorFont& font)
{
    QFont made = StyledFont(font.Pitch, font.Style);
    made.setPointSizeF(font.Size);
    return made;
}

}  // namespace

// Coordinates are scaled by hand rather than by the painter's transform, so
// that fonts keep their device size and their metrics their precision.
struct VectorCanvas::Impl {
    // Borrowed from Paint, so a canvas must not be used after the drawing callback returns.
    QPainter& Painter;
    QPagedPaintDevice* Pages;   // null for a file of one page
    double Scale;               // device units per point

    // The painter must already be active, because its device supplies the resolution. At 600 dots
    // per inch Scale is 600 / 72, about 8.33.
    Impl(QPainter& painter, QPagedPaintDevice* pages)
        : Painter(painter), Pages(pages), Scale(double(painter.device()->logicalDpiX()) / PointsPerInch)
    {
    }

    QPointF At(PagePoint p) const { return {p.X * Scale, p.Y * Scale}; }

    void SetPen(double width, TColor colour)
    {
        Painter.setPen(QPen(ColourOf(colour), width * Scale, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        // drawRect also fills with the current brush; without this an outline could cover what
        // lies inside it.
        Painter.setBrush(Qt::NoBrush);
    }

    void Text(QPointF origin, const std::string& text, const VectorFont& font, TColor colour)
    {
        Painter.setFont(FontOf(font));
        Painter.setPen(ColourOf(colour));
        Painter.drawText(origin, QString::fromStdString(text));
    }
};

VectorCanvas::VectorCanvas(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Defined here, where Impl is complete, because unique_ptr needs the full type to delete it.
VectorCanvas::~VectorCanvas() = default;

PageSize VectorCanvas::Page() const
{
    const QPaintDevice& device = *impl_->Painter.device();
    return {device.width() / impl_->Scale, device.height() / impl_->Scale};
}

void VectorCanvas::FillRect(PagePoint topLeft, PageSize size, TColor colour)
{
    impl_->Painter.fillRect(QRectF(impl_->At(topLeft), QSizeF(size.Width, size.Height) * impl_->Scale),
                            ColourOf(colour));
}

void VectorCanvas::Line(PagePoint from, PagePoint to, double width, TColor colour)
{
    impl_->SetPen(width, colour);
    impl_->Painter.drawLine(impl_->At(from), impl_->At(to));
}

void VectorCanvas::StrokeRect(PagePoint topLeft, PageSize size, double width, TColor colour)
{
    impl_->SetPen(width, colour);
    impl_->Painter.drawRect(QRectF(impl_->At(topLeft), QSizeF(size.Width, size.Height) * impl_->Scale));
}

void VectorCanvas::TextCentred(PagePoint centre, const std::string& text, const VectorFont& font, TColor colour)
{
    // The ink rectangle is measured from the baseline origin, with y negative above it. Ink from y
    // = -8 to 0 has its centre at -4, so subtracting that puts the baseline 4 units below the
    // wanted point.
    const QRectF ink = QFontMetricsF(FontOf(font), impl_->Painter.device()).tightBoundingRect(QString::fromStdString(text));
    impl_->Text(impl_->At(centre) - ink.center(), text, font, colour);
}

void VectorCanvas::TextOnBaseline(PagePoint at, TextAlign align, const std::string& text, const VectorFont& font,
                                  TColor colour)
{
    // TextWidth answers in points, but the shift is applied in device units. A 30-point text at
    // Scale 2 is 60 units wide: Centre moves it left by 30, Right by 60.
    const double width = TextWidth(text, font) * impl_->Scale;
    const double shift = align == TextAlign::Left ? 0 : align == TextAlign::Centre ? width / 2 : width;
    impl_->Text(impl_->At(at) - QPointF(shift, 0), text, font, colour);
}

double VectorCanvas::TextWidth(const std::string& text, const VectorFont& font) const
{
    // Measuring against the painter's device makes the width match what is drawn there, not what a
    // screen font would give.
    return QFontMetricsF(FontOf(font), impl_->Painter.device()).horizontalAdvance(QString::fromStdString(text)) /
           impl_->Scale;
}

void VectorCanvas::NewPage()
{
    if (impl_->Pages == nullptr)
        throw std::logic_error("this file has only one page");
    if (!impl_->Pages->newPage())
        throw std::runtime_error("cannot start a new page");
}

namespace {

// False when the device would not start or finish the drawing.
bool Paint(QPaintDevice& device, QPagedPaintDevice* pages, const VectorDrawing& draw)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // Declared after the painter, so the canvas goes first. If the drawing throws, the painter's
    // destructor ends the painting while the device still exists.
    VectorCanvas canvas(std::make_unique<VectorCanvas::Impl>(painter, pages));
    draw(canvas);
    return painter.end();
}

}  // namespace

void DrawOnDevice(QPagedPaintDevice& device, const VectorDrawing& draw)
{
    // The device is passed twice, to be painted on and to let NewPage advance it.
    if (!Paint(device, &device, draw))
        throw std::runtime_error("cannot print");
}

std::string VectorFileContent(VectorFormat format, PageSize page, const std::string& title, const VectorDrawing& draw)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    bool drawn = false;
    if (format == VectorFormat::Svg) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        // With 72 units to the inch Scale becomes 1, so page points reach the SVG unchanged.
        svg.setResolution(PointsPerInch);
        // The size takes whole units, so it is rounded up, while the view box keeps the exact
        // page: a width of 100.5 gives 101 and 100.5.
        svg.setSize(QSize(int(std::ceil(page.Width)), int(std::ceil(page.Height))));
        svg.setViewBox(QRectF(0, 0, page.Width, page.Height));
        svg.setTitle(QString::fromStdString(title));
        drawn = Paint(svg, nullptr, draw);
    } else {
        QPdfWriter pdf(&buffer);
        pdf.setPageSize(QPageSize(QSizeF(page.Width, page.Height), QPageSize::Point, QString(), QPageSize::ExactMatch));
        // With no margins, the drawable part that Page reports is the whole sheet, up to device
        // rounding.
        pdf.setPageMargins(QMarginsF());
        pdf.setTitle(QString::fromStdString(title));
        pdf.setCreator(QStringLiteral("Quorvantile"));
        drawn = Paint(pdf, &pdf, draw);
    }
    if (!drawn)
        throw std::runtime_error(format == VectorFormat::Svg ? "cannot make the SVG drawing" : "cannot make the PDF drawing");
    return bytes.toStdString();
}

}  // namespace qv
