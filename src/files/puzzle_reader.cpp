/*
 * Reads puzzle text in two stages, so that a bad text is refused before a board is touched.
 * ReadPuzzleText checks the header, the grid and, if wanted, the play log, and returns plain data.
 * LayPuzzle then builds the board from that data, and ReplayMoves plays the log on it. The two
 * later steps index without checks of their own and rely on the first having passed.
 */
#include "files/puzzle_reader.h"

#include "disk/escaped_text.h"
#include "files/file_errors.h"
#include "files/kest_math.h"
#include "model/errors.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace qv {

namespace {

// Both markers are negative, so they cannot be mistaken for a cell number in 0..14.
constexpr int BlankCell = -1;
constexpr int InvalidCell = -2;

// Takes a 0-based index into the lines; the error and its message carry the 1-based line number.
template <typename Error>
TextLineError<Error> AtLine(std::size_t index, const std::string& message)
{
    return {TextOf::Puzzle, index + 1, "line " + std::to_string(index + 1) + ": " + message};
}

bool IsAsciiLetterOrDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A letter that is no hexadecimal digit reads as an empty cell; "F" and
// anything that is no letter or digit cannot be read.
int CellValue(char c)
{
    if (c == ' ')
        return BlankCell;
    if (!IsAsciiLetterOrDigit(c))
        return InvalidCell;
    // HexToInt stops at a letter that is not below 16 and returns 0, so "G" and the lower-case "a"
    // both give 0. "E" gives 14 and is accepted, "F" gives 15 and is not.
    const int value = HexToInt(std::string_view(&c, 1));
    return value <= MaxNumber ? value : InvalidCell;
}

// Numbers of a header or move line: leading blanks are skipped, the run of
// digits is the number and the character after it is consumed; an empty
// rest reads as 0.
class LineScanner {
public:
    // A line past the end scans as an empty one. The scanner only views the text, so the lines
    // must outlive it.
    LineScanner(const std::vector<std::string>& lines, std::size_t index)
        : rest_(index < lines.size() ? std::string_view(lines[index]) : std::string_view()), index_(index)
    {
    }

    std::int32_t Decimal() { return Next("0123456789", 10); }
    std::int32_t Hexadecimal() { return Next("0123456789ABCDEF", 16); }

private:
    std::int32_t Next(std::string_view digits, std::uint8_t radix)
    {
        // For "  17  17" the first call skips two blanks, takes "17" and drops it with the blank
        // after it, which leaves " 17" for the next call. The min calls turn npos, when nothing is
        // found, into the rest's length.
        rest_.remove_prefix(std::min(rest_.find_first_not_of(' '), rest_.size()));
        const std::string_view run = rest_.substr(0, std::min(rest_.find_first_not_of(digits), rest_.size()));
        rest_.remove_prefix(std::min(run.size() + 1, rest_.size()));
        try {
            // The run holds only digits below the radix, so RadixToInt reads all of it and can
            // fail only by overflow. That error is thrown again with the line number added.
            return RadixToInt(run, radix);
        } catch (const OverflowError& error) {
            throw AtLine<OverflowError>(index_, error.what());
        }
    }

    std::string_view rest_;
    std::size_t index_;
};

void CheckRange(std::int32_t value, std::int32_t low, std::int32_t high, const char* what, std::size_t index)
{
    if (value < low || value > high)
        throw AtLine<RangeError>(index, std::string(what) + " " + std::to_string(value) + " is outside " +
                                           std::to_string(low) + ".." + std::to_string(high));
}

void CheckCount(std::int32_t value, const char* what, const std::vector<std::string>& lines)
{
    if (value < 1 || value > MaxBoardSide)
        throw AtLine<RangeError>(0, std::string(what) + " " + std::to_string(value) + " is outside 1.." +
                                       std::to_string(MaxBoardSide) +
                                       "; expected the row and column counts as in \"  17  17\", found " +
                                       QuotedExcerpt(lines.empty() ? std::string_view() : lines.front()));
}

void CheckGrid(const std::vector<std::string>& lines, int rows, int cols)
{
    // A board of 2 rows and 3 columns needs 5 grid lines of at least 7 characters, borders
    // included. Longer lines pass, and what lies beyond the width is ignored.
    const std::size_t width = std::size_t(2 * cols + 1);
    for (int i = 0; i <= 2 * rows; ++i) {
        const std::size_t index = std::size_t(i) + 1;
        if (index >= lines.size())
            throw AtLine<RangeError>(index, "grid line missing; the header announces " + std::to_string(rows) +
                                               " rows, drawn in " + std::to_string(2 * rows + 1) + " grid lines");
        const std::string& line = lines[index];
        if (line.size() < width)
            throw AtLine<RangeError>(index, "grid line of " + std::to_string(line.size()) + " characters, expected " +
                                               std::to_string(width) + " for " + std::to_string(cols) +
                                               " columns: " + QuotedExcerpt(line));
        if (i % 2 == 0)
            continue;
        // Cells stand where line and position are both odd. The characters of edges and corners
        // are not checked here.
        for (std::size_t j = 1; j < width; j += 2)
            if (CellValue(line[j]) == InvalidCell)
                throw AtLine<RangeError>(index, QuotedExcerpt(line.substr(j, 1)) + " at position " + std::to_string(j + 1) +
                                                   " is no cell value; expected a blank, 0-9, A-E or another letter");
    }
}

// The header line must exist, or the count of lines after it would wrap below zero; ReadPuzzleText
// makes sure of that before the call.
PlayLog CheckPlayLog(const std::vector<std::string>& lines, std::size_t headerIndex, int rows, int cols)
{
    LineScanner header(lines, headerIndex);
    const std::int32_t count = header.Decimal();
    PlayLog log;
    log.Seconds = header.Decimal();
    const std::size_t present = lines.size() - headerIndex - 1;
    // The scanner reads no minus sign, so count is not negative and the cast keeps its value.
    // Testing it before reserve keeps a huge announced count from asking for memory that the lines
    // present do not justify.
    if (std::size_t(count) > present)
        throw AtLine<RangeError>(headerIndex, std::to_string(count) + " moves announced, " + std::to_string(present) +
                                                 " move lines present");
    log.Moves.reserve(std::size_t(count));
    for (std::size_t index = headerIndex + 1; index <= headerIndex + std::size_t(count); ++index) {
        LineScanner scanner(lines, index);
        const std::int32_t row = scanner.Decimal();
        const std::int32_t col = scanner.Decimal();
        const std::int32_t number = scanner.Hexadecimal();
        // The ranges are checked on the full 32-bit values, before the narrowing below could turn
        // a row of 257 into 1.
        CheckRange(row, 1, rows, "row", index);
        CheckRange(col, 1, cols, "column", index);
        CheckRange(number, 0, MaxNumber, "number", index);
        log.Moves.push_back({std::uint8_t(row), std::uint8_t(col), std::uint8_t(number)});
    }
    return log;
}

}  // namespace

PuzzleRead ReadPuzzleText(const std::vector<std::string>& lines, bool withLog)
{
    PuzzleRead text;
    LineScanner header(lines, 0);
    text.Rows = header.Decimal();
    text.Cols = header.Decimal();
    // Both counts must be in range before CheckGrid, which derives its line count and width from
    // them.
    CheckCount(text.Rows, "row count", lines);
    CheckCount(text.Cols, "column count", lines);
    CheckGrid(lines, text.Rows, text.Cols);
    // One header line and 2 * Rows + 1 grid lines come first: with 17 rows the log header is at
    // index 36. A text that ends there is still valid and leaves Log empty.
    const std::size_t logIndex = std::size_t(2 * text.Rows + 2);
    if (withLog && lines.size() > logIndex)
        text.Log = CheckPlayLog(lines, logIndex, text.Rows, text.Cols);
    text.Grid.assign(lines.begin() + 1, lines.begin() + std::ptrdiff_t(logIndex));
    return text;
}

void LayPuzzle(Board& board, const PuzzleRead& puzzle)
{
    // The size comes first, since the loops below run to the board's own RowCount and ColCount.
    board.SetSize(puzzle.Rows, puzzle.Cols);
    board.ResetGrid();
    for (int i = 0; i <= 2 * board.RowCount; ++i) {
        const std::string& line = puzzle.Grid[std::size_t(i)];
        for (int j = 0; j <= 2 * board.ColCount; ++j) {
            GridNode& node = board.BoardGrid[i][j];
            const char c = line[std::size_t(j)];
            if (i % 2 == 1 && j % 2 == 1) {
                const int value = CellValue(c);
                node.Number = std::uint8_t(value == BlankCell ? 0 : value);
                // A blank leaves CurrentNumber alone, but a "0" or a letter such as "G" has the
                // value 0 and sets it to 0.
                if (value != BlankCell)
                    board.CurrentNumber = std::uint8_t(value);
            } else if (c == ' ') {
                node.Style = ThinLine;
            } else if (c == '+' || c == '-' || c == '|') {
                node.Style = ThickLine;
            }
        }
    }
    // Rooms are analysed only once every edge has its style and every cell its number.
    board.AnalyseRooms();
    board.ResetPlay();
    board.MoveCount = 0;
}

void ReplayMoves(Board& board, const PlayLog& log)
{
    // The board must already hold the puzzle the log was read with, as rows and columns were
    // checked against that size. The order matters, because each move meets the numbers placed
    // before it.
    for (const LoggedMove& move : log.Moves) {
        board.PlaceNumber(move.Row, move.Col, move.Number);
        board.CurrentNumber = move.Number;
    }
}

}  // namespace qv
