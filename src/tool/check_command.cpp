/*
 * Reads puzzle files one after another and reports size, counts, replayed moves and completeness
 * for each, as text or tab-separated fields. A file goes from ReadPuzzleFile to its board, and
 * FindObstacles then looks for what would keep the puzzle from being completed. In text form
 * warnings and read errors go to err; in TSV form they are fields on out. A failing file changes
 * the exit status, and the loop goes on.
 */
#include "tool/tool.h"

#include "disk/escaped_text.h"
#include "solver/solver.h"
#include "tool/command_line.h"
#include "tool/puzzle_file.h"
#include "tool/report_format.h"

#include <ostream>

namespace qv {

namespace {

const char* const CheckHelp =
    "usage: quorvantile-tool check FILE... [--format text|tsv]\n"
    "\n"
    "Reads each puzzle, game or answer file as the program's game-open button does,\n"
    "replays its moves under the rules and prints one line per file: size, rooms,\n"
    "given numbers, moves replayed and refused, and whether the puzzle is complete.\n"
    "What keeps a puzzle from ever being completed (a room of more than 14 cells,\n"
    "a number given twice in a room, a given larger than its room, equal givens too\n"
    "close) is named in a warning on standard error.\n"
    "--format tsv prints the same as tab-separated fields: file, rows, columns,\n"
    "rooms, givens, moves replayed, moves refused, complete or not complete, and\n"
    "the warnings; a file that cannot be read gets the fields file, error, message.\n"
    "Files are only read. Exit status 0 when every file could be read, 1 otherwise.\n";

}  // namespace

int RunCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const CommandLine line = ParseCommandLine(args, {"--format"}, {"--help"});
    if (line.Has("--help")) {
        out << CheckHelp;
        return ExitOk;
    }
    const ReportFormat format = FormatFrom(line);
    if (line.Files.empty())
        throw UsageError("check needs at least one file");
    int status = ExitOk;
    for (const std::string& path : line.Files) {
        const std::string name = PrintablePath(path);
        // Caught per file, so one unreadable file costs its own line and the exit status while the
        // files after it are still read.
        try {
            const PuzzleFile file = ReadPuzzleFile(path);
            const Board& board = file.Puzzle();
            const char* const complete = file.Complete ? "complete" : "not complete";
            const std::vector<Obstacle> obstacles = FindObstacles(board);
            if (format == ReportFormat::Tsv) {
                // With 12 logged moves of which 10 were replayed, the two move fields are 10 and
                // 2.
                out << TsvLine({name, std::to_string(board.RowCount), std::to_string(board.ColCount),
                                std::to_string(board.RoomCount), std::to_string(GivenCount(board)),
                                std::to_string(file.Replayed), std::to_string(file.LoggedMoves - file.Replayed),
                                complete, DescribeAll(obstacles)});
                continue;
            }
            // The int casts keep the stream from printing a size as a character, should its type
            // be a char-sized integer.
            out << name << ": " << int(board.RowCount) << " x " << int(board.ColCount) << ", " << board.RoomCount
                << " rooms, " << GivenCount(board) << " given, " << file.Replayed << " moves replayed, "
                << file.LoggedMoves - file.Replayed << " refused, " << complete << "\n";
            for (const Obstacle& obstacle : obstacles)
                err << name << ": warning: " << Describe(obstacle) << "\n";
        } catch (const std::exception& e) {
            // The text message gets no name in front, since ReadPuzzleFile already puts the path
            // into the range and overflow errors it passes on.
            if (format == ReportFormat::Tsv)
                out << TsvLine({name, "error", e.what()});
            else
                err << e.what() << "\n";
            status = ExitError;
        }
    }
    return status;
}

}  // namespace qv
