#include "files/pencil_marks_file.h"

#include "disk/escaped_text.h"
#include "disk/regular_file.h"
#include "files/file_errors.h"
#include "files/kest_math.h"
#include "files/text_file.h"

#include <cstdio>
#include <filesystem>
#include <sstream>

namespace qv {

namespace {

constexpr std::string_view MarksHeader = "Quorvantile pencil marks 1";
constexpr std::string_view GameKey = "game ";
constexpr std::string_view AssistedLine = "helped";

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
    if (!(in >> row >> col >> digits) || (in >> rest) || row < 1 || row > MaxBoardSide || col < 1 ||
        col > MaxBoardSide)
        return std::nullopt;
    CellMarks cell{std::uint8_t(row), std::uint8_t(col), {}};
    for (const char digit : digits) {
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

std::string MarksFileName(std::string_view gamePath)
{
    return std::string(gamePath) + ".marks";
}

std::string GameFingerprint(std::string_view gameText)
{
    // FNV-1a.
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : gameText)
        hash = (hash ^ std::uint8_t(c)) * 1099511628211ull;
    char text[17];
    std::snprintf(text, sizeof text, "%016llX", static_cast<unsigned long long>(hash));
    return text;
}

std::vector<std::string> GameNotesLines(std::string_view gameText, const GameNotes& notes)
{
    std::vector<std::string> lines{std::string(MarksHeader), std::string(GameKey) + GameFingerprint(gameText)};
    if (notes.Assisted)
        lines.emplace_back(AssistedLine);
    for (const CellMarks& cell : notes.Marks)
        lines.push_back(MarkLine(cell));
    return lines;
}

GameNotes ReadGameNotes(const std::vector<std::string>& lines, std::string_view gameFingerprint)
{
    const auto noNotes = [&lines](std::size_t n) {
        return TextLineError<ConversionError>(TextOf::PencilMarks, n + 1,
                                              "no pencil marks file: line " + std::to_string(n + 1) + " is " +
                                                  (n < lines.size() ? QuotedExcerpt(lines[n]) : "missing"));
    };
    if (lines.empty() || lines[0] != MarksHeader)
        throw noNotes(0);
    if (lines.size() < 2 || !lines[1].starts_with(GameKey))
        throw noNotes(1);
    if (lines[1].substr(GameKey.size()) != gameFingerprint)
        return {};
    GameNotes notes;
    std::size_t n = 2;
    notes.Assisted = n < lines.size() && lines[n] == AssistedLine;
    for (n += notes.Assisted ? 1 : 0; n < lines.size(); ++n) {
        const std::optional<CellMarks> cell = ReadMarkLine(lines[n]);
        if (!cell)
            throw BadMarkLine(TextOf::PencilMarks, n + 1, lines[n]);
        notes.Marks.push_back(*cell);
    }
    return notes;
}

void WriteMarksFile(const std::string& gamePath, std::string_view gameText, const GameNotes& notes)
{
    const std::string path = MarksFileName(gamePath);
    if (notes.Marks.empty() && !notes.Assisted) {
        std::error_code error;
        if (!std::filesystem::remove(path, error) && error)
            throw FileError(FileAction::Save, path, error.message());
        return;
    }
    SaveTextLines(path, GameNotesLines(gameText, notes));
}

GameNotes ReadMarksFile(const std::string& gamePath, const std::vector<std::string>& gameLines)
{
    const std::string path = MarksFileName(gamePath);
    if (!FileExists(path))
        return {};
    // The game as read, ended as the writer ends its lines.
    return ReadGameNotes(LoadTextLines(path), GameFingerprint(JoinLines(gameLines)));
}

}  // namespace qv
