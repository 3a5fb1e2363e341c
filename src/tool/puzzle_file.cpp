/*
 * Loads a puzzle file into a game of its own, counts givens and plays a solution onto a board.
 * ReadPuzzleFile parses the lines, opens them in the game and then takes the move count and
 * completeness from the board, so both describe the state after the log was replayed.
 */
#include "tool/puzzle_file.h"

#include "disk/escaped_text.h"
#include "files/puzzle_reader.h"
#include "files/text_file.h"
#include "model/errors.h"
#include "solver/solver.h"

namespace qv {

namespace {

// The tool keeps no records, so no time or date is ever asked.
class StoppedClock final : public Clock {
public:
    double Now() const override { return 0; }
    std::string TodayShortDate() const override { return {}; }
};

}  // namespace

// The session is given references to objects on the heap, so their addresses stay the same when
// the PuzzleFile is moved.
PuzzleFile::PuzzleFile()
    : Observer(std::make_unique<NullBoardObserver>()),
      Calendar(std::make_unique<StoppedClock>()),
      Game(std::make_unique<GameSession>(*Observer, *Calendar))
{
}

PuzzleFile ReadPuzzleFile(const std::string& path)
{
    const std::vector<std::string> lines = LoadTextLines(path);
    PuzzleFile file;
    try {
        const PuzzleRead read = ReadPuzzleText(lines, true);
        file.Game->Open(read);
        if (read.Log)
            file.LoggedMoves = read.Log->Moves.size();
    } catch (const RangeError& e) {
        // The type is kept and the path put in front, so callers can print the message alone.
        throw RangeError(PrintablePath(path) + ": " + e.what());
    } catch (const OverflowError& e) {
        throw OverflowError(PrintablePath(path) + ": " + e.what());
    }
    // Read after Open, so it counts the moves that were accepted; LoggedMoves minus this is the
    // number refused.
    file.Replayed = file.Puzzle().MoveCount;
    file.Complete = file.Puzzle().IsSolved();
    return file;
}

int GivenCount(const Board& board)
{
    int count = 0;
    for (int r = 1; r <= board.RowCount; ++r)
        for (int c = 1; c <= board.ColCount; ++c)
            count += board.Cell(r, c).Editable ? 0 : 1;
    return count;
}

void PlaySolution(Board& board, const SolutionGrid& solution)
{
    board.ResetPlay();
    board.MoveCount = 0;
    board.AppMode = Mode::Play;
    for (int r = 1; r <= board.RowCount; ++r) {
        for (int c = 1; c <= board.ColCount; ++c) {
            if (!board.Cell(r, c).Editable)
                continue;
            board.PlaceNumber(r, c, solution.At(r, c));
            // The number is read back to tell whether the rules took it; a refusal throws and
            // leaves the cells before it filled.
            if (board.Cell(r, c).Number != solution.At(r, c))
                throw RangeError("the rules refuse the solution at cell (" + std::to_string(r) + ", " +
                                 std::to_string(c) + ")");
        }
    }
}

}  // namespace qv
