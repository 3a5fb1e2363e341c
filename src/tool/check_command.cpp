#include "tool/tool.h"

#include "tool/command_line.h"
#include "tool/puzzle_file.h"

#include <ostream>

namespace qv {

namespace {

const char* const CheckHelp =
    "usage: quorvantile-tool check FILE...\n"
    "\n"
    "Reads each puzzle, game or answer file as the program's game-open button does,\n"
    "replays its moves under the rules and prints one line per file: size, rooms,\n"
    "given numbers, moves replayed and refused, and whether the puzzle is complete.\n"
    "Files are only read. Exit status 0 when every file could be read, 1 otherwise.\n";

}  // namespace

int RunCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const CommandLine line = ParseCommandLine(args, {}, {"--help"});
    if (line.Has("--help")) {
        out << CheckHelp;
        return ExitOk;
    }
    if (line.Files.empty())
        throw UsageError("check needs at least one file");
    int status = ExitOk;
    for (const std::string& path : line.Files) {
        try {
            const PuzzleFile file = ReadPuzzleFile(path);
            const Board& board = *file.Puzzle;
            out << path << ": " << int(board.RowCount) << " x " << int(board.ColCount) << ", " << board.RoomCount
                << " rooms, " << GivenCount(board) << " given, " << file.Replayed << " moves replayed, "
                << file.LoggedMoves - file.Replayed << " refused, " << (file.Complete ? "complete" : "not complete")
                << "\n";
        } catch (const std::exception& e) {
            err << e.what() << "\n";
            status = ExitError;
        }
    }
    return status;
}

}  // namespace qv
