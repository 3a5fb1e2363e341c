#pragma once

#include "platform/graphics_types.h"
#include "platform/text_box.h"

#include <QFont>
#include <QFontMetrics>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace qv {

struct FontKey {
    int PixelSize = 0;
    TFontStyles Style;
    TFontPitch Pitch = fpDefault;
    friend bool operator==(const FontKey&, const FontKey&) = default;
};

// Texts are drawn without anti-aliasing, so a text's pixels depend only on
// its font and its colours: each text is laid out once per font and then
// copied. Laying text out afresh for every cell of a board is far too slow.
class TextCache {
public:
    void SelectFont(const FontKey& key);
    const TextBox& Box(const std::string& text);

private:
    struct FontEntry {
        explicit FontEntry(const QFont& font) : Font(font), Metrics(font) {}
        QFont Font;
        QFontMetrics Metrics;
        std::unordered_map<std::string, TextBox> Boxes;
    };
    struct FontKeyHash {
        std::size_t operator()(const FontKey& key) const
        {
            return std::hash<std::uint64_t>()((std::uint64_t(key.PixelSize) << 16) ^ (key.Style.Bits() << 8) ^ key.Pitch);
        }
    };

    TextBox LayOut(const FontEntry& entry, const std::string& text) const;

    std::unordered_map<FontKey, std::unique_ptr<FontEntry>, FontKeyHash> fonts_;
    FontKey currentKey_;
    FontEntry* current_ = nullptr;
    // A text is measured and then drawn, so the last box is asked for again at once.
    std::string lastText_;
    const TextBox* last_ = nullptr;
};

// The installed face for a pitch: the fixed-pitch Gothic or its proportional sibling.
QString FamilyFor(TFontPitch pitch);
// The face of the pitch in the styles, left for the caller to size.
QFont StyledFont(TFontPitch pitch, TFontStyles style);

}  // namespace qv
