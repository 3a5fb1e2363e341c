/*
 * Turns a text into horizontal runs of ink once per font and answers later requests from two
 * levels of maps, by font and then by text. SelectFont must come before Box, which uses current_
 * without a check. In front of the maps, lastText_ and last_ answer an immediately repeated text
 * with one string comparison.
 */
#include "platform/text_cache.h"

#include <QImage>
#include <QPainter>

namespace qv {

namespace {

// Enough for every text a board shows at every zoom, with room to spare;
// beyond it the cache starts afresh rather than grow without end.
constexpr std::size_t MaxFonts = 256;
constexpr std::size_t MaxTextsPerFont = 4096;

QFont MakeFont(const FontKey& key)
{
    QFont font = StyledFont(key.Pitch, key.Style);
    font.setPixelSize(key.PixelSize);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

}  // namespace

QFont StyledFont(TFontPitch pitch, TFontStyles style)
{
    QFont font(FamilyFor(pitch));
    font.setBold(style.Contains(fsBold));
    font.setItalic(style.Contains(fsItalic));
    font.setUnderline(style.Contains(fsUnderline));
    font.setStrikeOut(style.Contains(fsStrikeOut));
    return font;
}

QString FamilyFor(TFontPitch pitch)
{
    return pitch == fpFixed ? QStringLiteral("IPAGothic") : QStringLiteral("IPAPGothic");
}

void TextCache::SelectFont(const FontKey& key)
{
    if (current_ != nullptr && key == currentKey_)
        return;
    auto found = fonts_.find(key);
    if (found == fonts_.end()) {
        if (fonts_.size() >= MaxFonts)
            fonts_.clear();
        // When the map was full, clearing it has freed the entry current_ pointed to; current_ is
        // set again below before anything reads it.
        found = fonts_.emplace(key, std::make_unique<FontEntry>(MakeFont(key))).first;
    }
    currentKey_ = key;
    current_ = found->second.get();
    // The last box belongs to the previous font, so the same text must be looked up afresh.
    last_ = nullptr;
}

const TextBox& TextCache::Box(const std::string& text)
{
    if (last_ != nullptr && text == lastText_)
        return *last_;
    auto& boxes = current_->Boxes;
    auto found = boxes.find(text);
    if (found == boxes.end()) {
        if (boxes.size() >= MaxTextsPerFont)
            boxes.clear();
        found = boxes.emplace(text, LayOut(*current_, text)).first;
    }
    lastText_ = text;
    // Rehashing does not move a map's elements, so this pointer lasts until the boxes or fonts are
    // cleared. A caller's reference may therefore end at a later Box or SelectFont.
    last_ = &found->second;
    return *last_;
}

TextBox TextCache::LayOut(const FontEntry& entry, const std::string& text) const
{
    const QString qtext = QString::fromUtf8(text.data(), qsizetype(text.size()));
    TextBox box{entry.Metrics.horizontalAdvance(qtext), entry.Metrics.height(), {}};
    if (box.Width <= 0 || box.Height <= 0)
        return box;
    QImage image(box.Width, box.Height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setFont(entry.Font);
        painter.setPen(Qt::black);
        // drawText takes the baseline, so placing it at the ascent puts the top of the line at row
        // 0.
        painter.drawText(0, entry.Metrics.ascent(), qtext);
    }
    for (int y = 0; y < box.Height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < box.Width;) {
            if (qAlpha(row[x]) < 128) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < box.Width && qAlpha(row[x]) >= 128)
                ++x;
            // Both ends are included: alphas 0, 255, 255, 0 in a row give X0 = 1 and X1 = 2.
            box.Ink.push_back({y, start, x - 1});
        }
    }
    return box;
}

}  // namespace qv
