#include "tool/tool.h"

#include "files/puzzle_writer.h"
#include "solver/solver.h"
#include "tool/command_line.h"
#include "tool/puzzle_file.h"

#include <ostream>

namespace qv {

namespace {

const char* const SolveHelp =
    "usage: quorvantile-tool solve FILE [-o OUT]\n"
    "\n"
    "Solves the puzzle in FILE (a play log in a game file is ignored) and says\n"
    "whether it has no solution, exactly one, or more than one; with more than\n"
    "one it shows two different solutions. With -o, the solution (the first of\n"
    "two) is written to OUT as a game file that the program opens with its\n"
    "game-open button and that completes when it is replayed.\n"
    "Exit status: 0 exactly one solution, 3 none, 4 more than one, 1 error.\n";

void PrintGrid(const SolutionGrid& grid, std::ostream& out)
{
    const char* const digits = "0123456789ABCDE";
    for (int r = 1; r <= grid.Rows; ++r) {
        for (int c = 1; c <= grid.Cols; ++c)
            out << (c > 1 ? " " : "") << digits[grid.At(r, c)];
        out << "\n";
    }
}

}  // namespace

int RunSolve(const std::vector<std::string>& args, std::ostream& out, std::ostream&)
{
    const CommandLine line = ParseCommandLine(args, {"-o"}, {"--help"});
    if (line.Has("--help")) {
        out << SolveHelp;
        return ExitOk;
    }
    if (line.Files.size() != 1)
        throw UsageError("solve takes exactly one file");
    const std::string& path = line.Files.front();
    PuzzleFile file = ReadPuzzleFile(path);
    const SolveResult result = Solve(*file.Puzzle);
    if (result.Outcome == Verdict::NoSolution) {
        out << path << ": no solution\n";
        return ExitNoSolution;
    }
    if (result.Outcome == Verdict::Unique) {
        out << path << ": exactly one solution\n";
        PrintGrid(result.Solutions.front(), out);
    } else {
        out << path << ": more than one solution; two of them:\n";
        PrintGrid(result.Solutions[0], out);
        out << "\n";
        PrintGrid(result.Solutions[1], out);
    }
    if (const std::optional<std::string> target = line.Value("-o")) {
        PlaySolution(*file.Puzzle, result.Solutions.front());
        file.State.ElapsedSeconds = 0;
        WritePuzzleFile(*file.Puzzle, file.State, *target, true);
        out << "written to " << *target << "\n";
    }
    return result.Outcome == Verdict::Unique ? ExitOk : ExitSeveralSolutions;
}

}  // namespace qv
