#include "tool/puzzle_file.h"

#include "disk/escaped_text.h"
#include "files/puzzle_reader.h"
#include "files/text_file.h"
#include "model/errors.h"
#include "solver/solver.h"

namespace qv {

PuzzleFile ReadPuzzleFile(const std::string& path)
{
    const std::vector<std::string> lines = LoadTextLines(path);
    PuzzleFile file;
    try {
        const PuzzleRead read = ReadPuzzleText(lines, true);
        LayPuzzle(*file.Puzzle, read);
        if (read.Log) {
            file.State.ElapsedBase = file.State.ElapsedSeconds = read.Log->Seconds;
            ReplayMoves(*file.Puzzle, *read.Log);
            file.LoggedMoves = read.Log->Moves.size();
        }
    } catch (const RangeError& e) {
        throw RangeError(PrintablePath(path) + ": " + e.what());
    } catch (const OverflowError& e) {
        throw OverflowError(PrintablePath(path) + ": " + e.what());
    }
    file.Replayed = file.Puzzle->MoveCount;
    file.Complete = file.Puzzle->IsSolved();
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
            if (board.Cell(r, c).Number != solution.At(r, c))
                throw RangeError("the rules refuse the solution at cell (" + std::to_string(r) + ", " +
                                 std::to_string(c) + ")");
        }
    }
}

}  // namespace qv
