/*
 * Turns a game's pencil marks and its help flag into text lines and back, tied to one game by a
 * hash of its text. GameNotesLines writes the lines, and ReadNotes parses them from a given line
 * of a larger text. ReadNotes does not judge whether the notes fit the game; NotesRead::For does,
 * by comparing fingerprints. PutMarks then lays marks on empty cells only.
 */
#include "files/game_notes.h"

#include "disk/escaped_text.h"
#include "files/kest_math.h"
#include "files/text_file.h"

#include <charconv>
#include <cstdio>
#include <sstream>

namespace qv {

namespace {

constexpr std::string_view NotesHeader = "Quorvantile pencil marks 1";
constexpr std::string_view GameKey = "game ";
constexpr std::string_view HelpedLine = "helped";
constexpr std::string_view OldHelpedKey = "assisted ";
constexpr std::string_view OldCountKey = "marks ";

// Here n is an index from 0, while the message counts from 1. An n past the last line is allowed
// and reported as missing.
TextLineError<ConversionError> NoNotes(TextOf text, const std::vector<std::string>& lines, std::size_t n)
{
    return {text, n + 1,
            "line " + std::to_string(n + 1) + " of the notes cannot be read: " +
                (n < lines.size() ? QuotedExcerpt(lines[n]) : "missing")};
}

// The value after key on line n, if the line has that key.
std::optional<std::string_view> Value(const std::vector<std::string>& lines, std::size_t n, std::string_view key)
{
    if (n >= lines.size() || !lines[n].starts_with(key))
        return std::nullopt;
    // The view points into lines, so it must not outlive them.
    return std::string_view(lines[n]).substr(key.size());
}

}  // namespace

TextLineError<ConversionError> BadMarkLine(TextOf text, std::size_t n, std::string_view line)
{
    return {text, n, "line " + std::to_string(n) + " is no pencil mark line: " + QuotedExcerpt(line)};
}

std::vector<CellMarks> MarksOf(const Board& board, const PencilMarks& marks)
{
    std::vector<CellMarks> cells;
    for (int r = 1; r <= board.RowCount; ++r)
        for (int c = 1; c <= board.ColCount; ++c)
            if (const NumberSet set = marks.At(r, c); !set.Empty())
                cells.push_back({std::uint8_t(r), std::uint8_t(c), set});
    return cells;
}

std::string MarkLine(const CellMarks& cell)
{
    std::string line = std::to_string(cell.Row) + " " + std::to_string(cell.Col) + " ";
    for (int k = 1; k <= MaxNumber; ++k)
        if (cell.Marks.Contains(unsigned(k)))
            line += IntToHexText(k, 1);
    return line;
}

std::optional<CellMarks> ReadMarkLine(std::string_view line)
{
    std::istringstream in{std::string(line)};
    int row = 0;
    int col = 0;
    std::string digits;
    std::string rest;
    // The second read has to fail: a fourth field makes the line invalid. The ranges are checked
    // before the narrowing below, where a row of 257 would become 1.
    if (!(in >> row >> col >> digits) || (in >> rest) || row < 1 || row > MaxBoardSide || col < 1 ||
        col > MaxBoardSide)
        return std::nullopt;
    CellMarks cell{std::uint8_t(row), std::uint8_t(col), {}};
    for (const char digit : digits) {
        // The position in the string is the digit's value, so A gives 10. Zero, lower case letters
        // and other characters reject the whole line.
        const std::size_t k = std::string_view("0123456789ABCDE").find(digit);
        if (k == 0 || k == std::string_view::npos)
            return std::nullopt;
        cell.Marks += NumberSet::Of(unsigned(k));
    }
    return cell;
}

void PutMarks(const Board& board, PencilMarks& marks, const std::vector<CellMarks>& cells)
{
    for (const CellMarks& cell : cells)
        if (cell.Row <= board.RowCount && cell.Col <= board.ColCount && board.Cell(cell.Row, cell.Col).Number == 0)
            marks.Set(cell.Row, cell.Col, cell.Marks);
}

std::string GameFingerprint(std::string_view gameText)
{
    // FNV-1a.
    std::uint64_t hash = 14695981039346656037ull;
    // The cast keeps bytes above 0x7F from being sign-extended where char is signed, which would
    // change the hash. The product wraps modulo 2^64, as the hash needs.
    for (const char c : gameText)
        hash = (hash ^ std::uint8_t(c)) * 1099511628211ull;
    // Sixteen digits, padded with zeros, and the terminating null.
    char text[17];
    std::snprintf(text, sizeof text, "%016llX", static_cast<unsigned long long>(hash));
    return text;
}

std::vector<std::string> GameNotesLines(std::string_view gameText, const GameNotes& notes)
{
    std::vector<std::string> lines{std::string(NotesHeader), std::string(GameKey) + GameFingerprint(gameText)};
    if (notes.Helped)
        lines.emplace_back(HelpedLine);
    for (const CellMarks& cell : notes.Marks)
        lines.push_back(MarkLine(cell));
    return lines;
}

NotesRead ReadNotes(const std::vector<std::string>& lines, std::size_t first, TextOf text, bool withHeader,
                    std::string_view stop)
{
    NotesRead read;
    std::size_t n = first;
    if (withHeader) {
        if (n >= lines.size() || lines[n] != NotesHeader)
            throw NoNotes(text, lines, n);
        // The index moves on before the check, so an error names the fingerprint line and not the
        // header.
        const std::optional<std::string_view> fingerprint = Value(lines, ++n, GameKey);
        if (!fingerprint)
            throw NoNotes(text, lines, n);
        read.Fingerprint = *fingerprint;
        ++n;
    }
    // Older notes count their marks; newer ones run up to the stop line.
    std::optional<std::size_t> count;
    // The old help line tells the formats apart: when present, it must be followed by a count.
    if (const std::optional<std::string_view> helped = Value(lines, n, OldHelpedKey)) {
        if (*helped != "0" && *helped != "1")
            throw NoNotes(text, lines, n);
        read.Notes.Helped = *helped == "1";
        const std::optional<std::string_view> marks = Value(lines, ++n, OldCountKey);
        std::size_t value = 0;
        const std::from_chars_result end =
            marks ? std::from_chars(marks->data(), marks->data() + marks->size(), value) : std::from_chars_result{};
        // The end pointer must reach the end of the value, so "12x" is refused although 12 was
        // parsed.
        if (!marks || marks->empty() || end.ec != std::errc() || end.ptr != marks->data() + marks->size())
            throw NoNotes(text, lines, n);
        count = value;
        ++n;
    } else if (n < lines.size() && lines[n] == HelpedLine) {
        read.Notes.Helped = true;
        ++n;
    }
    const auto more = [&] {
        // With a count, the stop line is not looked for, and a count of 0 reads nothing. Without
        // one, the end of the lines ends the notes normally.
        return count ? read.Notes.Marks.size() < *count : n < lines.size() && (stop.empty() || lines[n] != stop);
    };
    for (; more(); ++n) {
        const std::optional<CellMarks> cell = n < lines.size() ? ReadMarkLine(lines[n]) : std::nullopt;
        // Running out of lines gets here only when the count promised more marks.
        if (!cell)
            throw n < lines.size() ? BadMarkLine(text, n + 1, lines[n]) : NoNotes(text, lines, n);
        read.Notes.Marks.push_back(*cell);
    }
    read.End = n;
    return read;
}

GameNotes NotesRead::For(const std::vector<std::string>& gameLines) const
{
    // The lines are joined again because the fingerprint covers the line ends too. A mismatch is
    // no error: it gives notes without marks and with Helped false.
    return Fingerprint == GameFingerprint(JoinLines(gameLines)) ? Notes : GameNotes{};
}

}  // namespace qv
