#include "tool/tool.h"

#include "disk/escaped_text.h"
#include "solver/grade.h"
#include "solver/solver.h"
#include "tool/command_line.h"
#include "tool/puzzle_file.h"
#include "tool/verdict_text.h"

#include <ostream>

namespace qv {

namespace {

const char* const GradeHelp =
    "usage: quorvantile-tool grade FILE...\n"
    "\n"
    "Prints one line per puzzle file: its grade when it has exactly one solution,\n"
    "else why it has none. The grades, by the plainest deductions that finish\n"
    "the puzzle:\n"
    "  easy    a number leaves its room and its reach; a number with one place\n"
    "          left in its room goes there\n"
    "  medium  also: a number leaves the cells that all its places in a room reach\n"
    "  hard    also: of the two numbers left in a cell, the one that fails at once\n"
    "          under the rules above goes\n"
    "  expert  search beyond that\n"
    "A play log in a game file is ignored. Exit status 0 when every file has a\n"
    "grade, 1 otherwise.\n";

}  // namespace

int RunGrade(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const CommandLine line = ParseCommandLine(args, {}, {"--help"});
    if (line.Has("--help")) {
        out << GradeHelp;
        return ExitOk;
    }
    if (line.Files.empty())
        throw UsageError("grade needs at least one file");
    int status = ExitOk;
    for (const std::string& path : line.Files) {
        const std::string name = PrintablePath(path);
        try {
            const Puzzle puzzle = PuzzleOf(*ReadPuzzleFile(path).Puzzle);
            const SolveResult result = Solve(puzzle);
            if (result.Outcome == Verdict::Unique) {
                out << name << ": " << GradeNames[std::size_t(GradeOf(puzzle))] << "\n";
                continue;
            }
            out << name << ": not graded, " << VerdictText(result.Outcome) << "\n";
        } catch (const std::exception& e) {
            err << e.what() << "\n";
        }
        status = ExitError;
    }
    return status;
}

}  // namespace qv
