/*
 * Turns a board into puzzle text and saves it. PuzzleText writes the size header, has GridWriter
 * draw the grid from the edge styles and the givens, and adds the play log on request. The
 * player's numbers do not appear in the grid, only as moves in the log. WritePuzzleFile saves that
 * text and returns the same string.
 */
#include "files/puzzle_writer.h"

#include "disk/safe_save.h"
#include "files/kest_math.h"
#include "files/text_fields.h"

namespace qv {

namespace {

constexpr std::size_t NumberWidth = 4;
constexpr std::string_view LineEnd = "\r\n";

class GridWriter {
public:
    // The last row and column are those of the outer border in doubled coordinates: 10 rows give
    // 20.
    explicit GridWriter(const Board& board) : board_(board), lastRow_(2 * board.RowCount), lastCol_(2 * board.ColCount)
    {
    }

    void Write(std::string& text) const
    {
        TopLine(text);
        // Each pass writes a row of cells and the line below it, so with the top line there are 2
        // * RowCount + 1 lines.
        for (int i = 1; i < lastRow_; i += 2) {
            CellLine(text, i);
            SeparatorLine(text, i + 1);
        }
    }

private:
    // Nodes beyond the last row or column may hold an older, larger board.
    bool IsThick(int i, int j) const
    {
        return i <= lastRow_ && j <= lastCol_ && board_.BoardGrid[i][j].Style == ThickLine;
    }
    bool IsThin(int i, int j) const { return board_.BoardGrid[i][j].Style == ThinLine; }

    void TopLine(std::string& text) const
    {
        text += '+';
        // A "+" marks where a thick vertical edge of the first row meets the top border.
        for (int j = 1; j < lastCol_; j += 2)
            text.append("-").push_back(IsThick(1, j + 1) ? '+' : '-');
        text += LineEnd;
    }

    void CellLine(std::string& text, int i) const
    {
        text += '|';
        for (int j = 1; j < lastCol_; j += 2) {
            const GridNode& cell = board_.BoardGrid[i][j];
            // An editable cell is written blank even when it holds a number; a given of 14 is
            // written as "E".
            text += cell.Editable ? " " : IntToHexText(cell.Number, 1);
            text += IsThin(i, j + 1) ? ' ' : '|';
        }
        text += LineEnd;
    }

    void SeparatorLine(std::string& text, int i) const
    {
        text += IsThin(i, 1) ? '|' : '+';
        for (int j = 1; j < lastCol_; j += 2) {
            const char edge = IsThin(i, j) ? ' ' : '-';
            text += edge;
            // The corner at (i, j + 1) looks at its four neighbouring edges. Thick ones both ways
            // give "+", vertical ones alone "|", and otherwise the edge character is repeated. On
            // the last row or column some neighbours lie outside the board, which IsThick answers
            // with false.
            const bool vertical = IsThick(i - 1, j + 1) || IsThick(i + 1, j + 1);
            const bool horizontal = IsThick(i, j) || IsThick(i, j + 2);
            text += vertical ? (horizontal ? '+' : '|') : edge;
        }
        text += LineEnd;
    }

    const Board& board_;
    const int lastRow_;
    const int lastCol_;
};

void WritePlayLog(const Board& board, std::int32_t elapsedSeconds, std::string& text)
{
    text.append(RightAligned(board.MoveCount, NumberWidth)).append(" ").append(std::to_string(elapsedSeconds));
    text += LineEnd;
    // Moves are logged from index 1. The int counter can pass 65,535, where a 16-bit one would
    // wrap and never end the loop.
    for (int n = 1; n <= board.MoveCount; ++n) {
        const MoveEntry& move = board.MoveLog[n];
        text.append(RightAligned(move.Row, NumberWidth))
            .append(RightAligned(move.Col, NumberWidth))
            .append(RightAligned(IntToHexText(move.NewNumber, 1), NumberWidth));
        text += LineEnd;
    }
}

}  // namespace

std::string PuzzleText(const Board& board, std::int32_t elapsedSeconds, bool withLog)
{
    // Header, grid lines and move lines, each with its line end; a game of
    // 65,535 moves is close to a megabyte.
    const std::size_t gridSize = std::size_t(2 * board.RowCount + 1) * std::size_t(2 * board.ColCount + 3);
    std::string text;
    // The header takes 10 bytes, two fields of 4 and the line end; a move line takes 14, three
    // fields of 4 and the line end.
    text.reserve(10 + gridSize + (withLog ? 20 + 14 * std::size_t(board.MoveCount) : 0));
    text.append(RightAligned(board.RowCount, NumberWidth)).append(RightAligned(board.ColCount, NumberWidth));
    text += LineEnd;
    GridWriter(board).Write(text);
    if (withLog)
        WritePlayLog(board, elapsedSeconds, text);
    return text;
}

std::string WritePuzzleFile(const Board& board, GameState& state, const std::string& path, bool withLog)
{
    std::string text = PuzzleText(board, state.ElapsedSeconds, withLog);
    SaveFileContent(path, text);
    // Reached only when the save did not throw, so a failure leaves the changes marked as unsaved.
    state.UnsavedChanges = false;
    return text;
}

}  // namespace qv
