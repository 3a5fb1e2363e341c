// libFuzzer target: the reader of the game kept for resuming. Whatever it
// reads must write back to the same text and read again the same; a text
// it cannot read is a ConversionError, and its game lines read as a saved
// game's do, with the same errors.

#include "files/file_errors.h"
#include "files/game_in_progress.h"
#include "files/puzzle_reader.h"
#include "files/text_file.h"
#include "model/errors.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool SameMarks(const std::vector<qv::CellMarks>& a, const std::vector<qv::CellMarks>& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
               return x.Row == y.Row && x.Col == y.Col && x.Marks == y.Marks;
           });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string> lines = qv::SplitLines({reinterpret_cast<const char*>(data), size});
    qv::GameInProgress game;
    try {
        game = qv::ReadGameInProgress(lines);
    } catch (const qv::ConversionError&) {
        return 0;
    }
    const qv::GameInProgress again = qv::ReadGameInProgress(
        qv::SplitLines(qv::GameInProgressText(game.PuzzleName, game.Notes, qv::JoinLines(game.GameLines))));
    if (again.PuzzleName != game.PuzzleName || again.Notes.Helped != game.Notes.Helped || again.GameLines != game.GameLines ||
        !SameMarks(again.Notes.Marks, game.Notes.Marks))
        std::abort();
    try {
        qv::ReadGameLines(game);
    } catch (const qv::RangeError&) {
    } catch (const qv::OverflowError&) {
    }
    return 0;
}
