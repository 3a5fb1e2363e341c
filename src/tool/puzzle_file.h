#pragma once

#include "files/clock.h"
#include "model/board.h"
#include "session/game_session.h"

#include <cstddef>
#include <memory>
#include <string>

namespace qv {

// A puzzle, game or answer file as the game-open button reads it, with its
// play log replayed under the rules, opened in a session as the window
// opens it.
struct PuzzleFile {
    std::unique_ptr<NullBoardObserver> Observer;
    std::unique_ptr<Clock> Calendar;
    std::unique_ptr<GameSession> Game;
    std::size_t LoggedMoves = 0;   // moves in the play log
    std::size_t Replayed = 0;      // of those, the ones the rules took
    bool Complete = false;

    PuzzleFile();
    Board& Puzzle() { return Game->Puzzle(); }
    const Board& Puzzle() const { return Game->Puzzle(); }
};

// Throws the reader's error, which names the file and the line, or
// FileError, which names the file.
PuzzleFile ReadPuzzleFile(const std::string& path);

int GivenCount(const Board& board);

struct SolutionGrid;
// Clears the player's numbers and enters the solution into every free cell
// under the rules, so that the move log holds one move per free cell.
void PlaySolution(Board& board, const SolutionGrid& solution);

}  // namespace qv
