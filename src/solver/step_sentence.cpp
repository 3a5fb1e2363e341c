/*
 * Turns deductions and conflicts into English or Japanese sentences. StepSentence picks the
 * technique's template for the language, renders each field of the step as text and lets Filled
 * put those texts in place of the braced names. Cells, numbers and conflicts go through the same
 * small helpers, so they read alike wherever they appear. Nothing is kept between calls.
 */
#include "solver/step_sentence.h"

#include <bit>
#include <string_view>
#include <vector>

namespace qv {

namespace {

bool English(Language language) { return language == Language::English; }

std::string Joined(const std::vector<std::string>& parts, std::string_view separator)
{
    std::string joined;
    // The separator goes in only once some text is there, so an empty list gives an empty string.
    for (const std::string& part : parts)
        joined += (joined.empty() ? "" : std::string(separator)) + part;
    return joined;
}

std::string CellList(const std::vector<int>& cells, int cols, Language language)
{
    std::vector<std::string> names;
    for (int cell : cells)
        names.push_back(CellName(cell, cols, language));
    return Joined(names, English(language) ? ", " : "，");
}

std::string NumberList(std::uint16_t numbers, Language language)
{
    std::vector<std::string> names;
    // Clearing the lowest set bit each time lists the numbers in ascending order: 20 (bits 2 and
    // 4) gives 2, then 16 gives 4, then 0 ends the loop.
    for (; numbers != 0; numbers &= numbers - 1)
        names.push_back(NumberText(std::countr_zero(numbers), language));
    return Joined(names, English(language) ? ", " : "と");
}

std::string LinesText(bool columns, Language language)
{
    if (English(language))
        return columns ? "columns" : "rows";
    return columns ? "各列" : "各行";
}

// Puts each field's text where the template names it in braces.
std::string Filled(std::string_view text, const std::vector<std::pair<std::string_view, std::string>>& fields)
{
    std::string filled;
    while (!text.empty()) {
        const std::size_t open = text.find('{');
        const std::size_t close = text.find('}', open);
        // Without a complete pair of braces ahead, the rest is copied as it stands, a lone opening
        // brace included.
        if (open == std::string_view::npos || close == std::string_view::npos) {
            filled += text;
            break;
        }
        filled += text.substr(0, open);
        const std::string_view name = text.substr(open + 1, close - open - 1);
        // A name that matches no field adds nothing, so the braces vanish from the sentence.
        for (const auto& [field, value] : fields)
            if (field == name)
                filled += value;
        // Only the template is scanned on; braces inside an inserted value are never expanded.
        text.remove_prefix(close + 1);
    }
    return filled;
}

}  // namespace

std::string CellName(int cell, int cols, Language language)
{
    // Cells count from 0 in reading order, rows and columns from 1: with 7 columns, cell 10 is row
    // 2, column 4. `cols` must not be zero.
    const int row = cell / cols + 1;
    const int col = cell % cols + 1;
    if (English(language))
        return "(" + std::to_string(row) + ", " + std::to_string(col) + ")";
    return NumberText(row, language) + "行" + NumberText(col, language) + "列";
}

std::string NumberText(int k, Language language)
{
    std::string digits = std::to_string(k);
    if (English(language))
        return digits;
    // Each digit becomes three bytes, so 14 gives EF BC 91 EF BC 94. This holds for digits alone,
    // so k must not be negative.
    std::string wide;
    // Full-width digits are U+FF10 .. U+FF19: EF BC 90 .. EF BC 99.
    for (char digit : digits)
        wide += std::string{char(0xEF), char(0xBC), char(0x90 + (digit - '0'))};
    return wide;
}

std::string ConflictText(const Conflict& conflict, int cols, Language language)
{
    // A conflict without a cell has -1 here, which must not reach the division in CellName.
    const std::string cell = conflict.Cell >= 0 ? CellName(conflict.Cell, cols, language) : std::string();
    const std::string k = NumberText(conflict.Number, language);
    const bool english = English(language);
    switch (conflict.Kind) {
    case ConflictKind::EmptyCell: return english ? cell + " is left with no number" : cell + "に入る数がなくなる";
    case ConflictKind::NoPlaceInRoom:
        return english ? "the room of " + cell + " is left with no place for " + k
                       : cell + "の部屋に" + k + "の入る場所がなくなる";
    case ConflictKind::TooFewPlaces:
        return english ? "the " + LinesText(conflict.Columns, language) + " cannot hold as many " + k +
                             "s as the rooms need"
                       : LinesText(conflict.Columns, language) + "に" + k + "が入りきらなくなる";
    case ConflictKind::RoomTooLarge:
        return english ? "the room of " + cell + " has more than 14 cells" : cell + "の部屋が１４マスを超える";
    case ConflictKind::None: break;
    }
    // No conflict gives empty text, which StepSentence relies on for steps that are not trials.
    return {};
}

std::string StepSentence(const Step& step, int cols, Language language)
{
    const TechniqueInfo& info = InfoOf(step.Kind);
    std::vector<int> targets;
    // The step's own cell is left out of the targets, as the template can name it through {cell}.
    for (const Removal& removal : step.Removed)
        if (removal.Cell != step.Cell)
            targets.push_back(removal.Cell);
    // Every field is rendered whether or not the template uses it, so the defaults of an unused
    // one must be harmless: a cell of -1 gives empty text, a number of 0 gives a zero.
    return Filled(English(language) ? info.EnglishTemplate : info.JapaneseTemplate,
                  {{"cell", step.Cell >= 0 ? CellName(step.Cell, cols, language) : std::string()},
                   {"k", NumberText(step.Number, language)},
                   {"cells", CellList(step.Uses, cols, language)},
                   {"targets", CellList(targets, cols, language)},
                   {"numbers", NumberList(step.Numbers, language)},
                   {"count", NumberText(step.Count, language)},
                   {"lines", LinesText(step.Columns, language)},
                   {"conflict", ConflictText(step.Why, cols, language)}});
}

}  // namespace qv
