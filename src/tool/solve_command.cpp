/*
 * Solves one puzzle, or a batch of them, and reports the verdict as text or as tab-separated
 * lines. Each solve goes through SolveFile, which puts the time limit, Ctrl-C and the progress
 * line around the solver and packs the outcome into a Solved; PrintText and TsvResult turn that
 * into output. RunSolve handles a single file itself, with the optional saving of the solution,
 * and leaves several files to RunBatch. The exit status of a single file comes from its verdict,
 * that of a batch from whether it ran through.
 */
#include "tool/tool.h"

#include "disk/escaped_text.h"
#include "files/puzzle_writer.h"
#include "solver/solver.h"
#include "tool/command_line.h"
#include "tool/grid_text.h"
#include "tool/output_file.h"
#include "tool/puzzle_file.h"
#include "tool/report_format.h"
#include "tool/solve_watch.h"
#include "tool/verdict_text.h"

#include <cstdio>
#include <ostream>

namespace qv {

namespace {

const char* const SolveHelp =
    "usage: quorvantile-tool solve FILE [-o OUT] [--timeout SECONDS] [--format text|tsv]\n"
    "       quorvantile-tool solve --format tsv FILE... [--timeout SECONDS]\n"
    "\n"
    "Solves the puzzle in FILE (a play log in a game file is ignored) and says\n"
    "whether it has no solution, exactly one, or more than one; with more than\n"
    "one it shows two different solutions, with none the plain reasons if there\n"
    "are any (a room of more than 14 cells, a number given twice in a room, a\n"
    "given larger than its room, equal givens too close). With -o, the solution\n"
    "(the first of two) is written to OUT as a game file that the program opens\n"
    "with its game-open button and that completes when it is replayed; whether\n"
    "OUT can be written is checked before solving starts, and OUT is written\n"
    "before anything goes to standard output.\n"
    "\n"
    "--timeout stops a solve after SECONDS (a fraction is allowed) with the answer\n"
    "\"unknown\"; a limit too large for the clock to count to (inf too) is none.\n"
    "Ctrl-C stops a solve at once. On a terminal, a solve that takes more than a\n"
    "second shows what it is doing on standard error.\n"
    "--format tsv prints one line per file with the fields file, verdict (unique,\n"
    "several, none, unknown or error), seconds, and the reasons or the error.\n"
    "\n"
    "Exit status: 0 exactly one solution, 3 none, 4 more than one, 5 unknown,\n"
    "1 error. With several files: 1 when a file could not be read, 5 when Ctrl-C\n"
    "ended the batch (the file being solved gets its line), else 0.\n";

// One solve with what is needed to explain it later: the result alone does not tell a time limit
// from a Ctrl-C.
struct Solved {
    SolveResult Result;
    double Seconds = 0;
    double Limit = 0;            // seconds, 0 for none
    bool Interrupted = false;    // by Ctrl-C, so the answer is unknown
};

// Has a meaning only for an Unknown outcome, which both callers test first. An interrupt is named
// before the limit, so when both apply the user reads "interrupted". The %g format drops needless
// zeros: 10 prints as "10" and 2.5 as "2.5".
std::string WhyUnknown(const Solved& solved)
{
    if (solved.Interrupted)
        return "interrupted";
    char limit[32];
    std::snprintf(limit, sizeof limit, "%g", solved.Limit);
    return std::string("the time limit of ") + limit + " s was reached";
}

Solved SolveFile(const Board& board, const InterruptCatch& interrupt, std::optional<double> timeout, std::ostream& err)
{
    // The budget points into the watch, so the watch has to outlive the call to Solve. Its
    // destructor also removes the progress line before the caller prints the result.
    const SolveWatch watch(interrupt, timeout, IsTerminal(err) ? &err : nullptr);
    const auto start = SolveBudget::Clock::now();
    Solved solved;
    solved.Result = Solve(board, DefaultSolutionLimit, watch.Budget());
    solved.Seconds = std::chrono::duration<double>(SolveBudget::Clock::now() - start).count();
    solved.Limit = timeout.value_or(0);
    // A Ctrl-C that comes too late to stop the solver leaves a finished answer standing; only an
    // Unknown outcome counts as interrupted.
    solved.Interrupted = solved.Result.Outcome == Verdict::Unknown && interrupt.Interrupted();
    return solved;
}

void PrintText(const std::string& path, const Solved& solved, std::ostream& out)
{
    const SolveResult& result = solved.Result;
    out << path << ": " << WordsOf(result.Outcome).Text;
    switch (result.Outcome) {
    case Verdict::NoSolution:
        out << "\n";
        for (const Obstacle& reason : result.Reasons)
            out << "  " << Describe(reason) << "\n";
        break;
    case Verdict::Unique:
        out << "\n";
        PrintGrid(result.Solutions.front(), out);
        break;
    case Verdict::Several:
        // This case needs two solutions in the result, which the solver was asked to look for
        // through its solution limit.
        out << "; two of them:\n";
        PrintGrid(result.Solutions[0], out);
        out << "\n";
        PrintGrid(result.Solutions[1], out);
        break;
    case Verdict::Unknown:
        out << ": " << WhyUnknown(solved) << "\n";
        break;
    }
}

std::string SecondsText(double seconds)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", seconds);
    return text;
}

std::string TsvResult(const std::string& path, const Solved& solved)
{
    const SolveResult& result = solved.Result;
    // The last field explains the verdict: why the solve stopped, or the obstacles found. Without
    // obstacles it is empty, but its tab is still written.
    const std::string detail = result.Outcome == Verdict::Unknown ? WhyUnknown(solved) : DescribeAll(result.Reasons);
    return TsvLine({path, WordsOf(result.Outcome).Field, SecondsText(solved.Seconds), detail});
}

// One line per file; a file that cannot be read gets a line too. Names are
// printed as messages print them.
int RunBatch(const CommandLine& line, std::optional<double> timeout, std::ostream& out, std::ostream& err)
{
    // One catch spans the whole batch, so it also covers the reading of files between two solves.
    const InterruptCatch interrupt;
    int status = ExitOk;
    for (const std::string& path : line.Files) {
        try {
            const PuzzleFile file = ReadPuzzleFile(path);
            const Solved solved = SolveFile(file.Puzzle(), interrupt, timeout, err);
            // The line is written before the interrupt is looked at, so the file being solved
            // keeps its line while the files after it get none. The interrupt's status then
            // replaces an ExitError from an earlier file.
            out << TsvResult(PrintablePath(path), solved);
            if (solved.Interrupted)
                return ExitUnknown;
        } catch (const std::exception& e) {
            // One bad file does not end the batch. Its line has the same four fields as the
            // others, with the seconds left empty, and the error status stays set even if later
            // files succeed. Verdicts do not touch the status here.
            out << TsvLine({PrintablePath(path), "error", "", e.what()});
            status = ExitError;
        }
    }
    return status;
}

}  // namespace

int RunSolve(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const CommandLine line = ParseCommandLine(args, {"-o", "--timeout", "--format"}, {"--help"});
    if (line.Has("--help")) {
        out << SolveHelp;
        return ExitOk;
    }
    const ReportFormat format = FormatFrom(line);
    const std::optional<double> timeout = SecondsOption(line, "--timeout");
    // Text output and -o are both for a single file, so several files pass only with tsv and
    // without -o.
    if (line.Files.empty() || (line.Files.size() > 1 && (format == ReportFormat::Text || line.Has("-o"))))
        throw UsageError("solve takes exactly one file, or several with --format tsv and without -o");
    if (line.Files.size() > 1)
        return RunBatch(line, timeout, out, err);
    const std::string& path = line.Files.front();
    PuzzleFile file = ReadPuzzleFile(path);
    // Comes before the solve, so that a target that cannot be written is reported without a long
    // wait.
    const std::optional<std::string> target = CheckedOutputFile(line);
    const InterruptCatch interrupt;
    const Solved solved = SolveFile(file.Puzzle(), interrupt, timeout, err);
    const SolveResult& result = solved.Result;
    // Saved before anything goes to standard output, which may block or end
    // the process when its reader has gone.
    const bool save = target && !result.Solutions.empty() && result.Outcome != Verdict::Unknown;
    if (save) {
        // The move log now holds the solution's moves in place of the player's, so the time the
        // player spent is reset as well. Both must happen before the board and its records are
        // written.
        PlaySolution(file.Puzzle(), result.Solutions.front());
        file.Game->Records().ElapsedSeconds = 0;
        WritePuzzleFile(file.Puzzle(), file.Game->Records(), *target, true);
    }
    if (format == ReportFormat::Tsv)
        out << TsvResult(PrintablePath(path), solved);
    else
        PrintText(PrintablePath(path), solved, out);
    // Left out for tsv, where a script expects exactly one line for the file.
    if (save && format == ReportFormat::Text)
        out << "written to " << PrintablePath(*target) << "\n";
    // Even after a successful save the status tells the verdict: 0 for unique, 3 for none, 4 for
    // several, 5 for unknown.
    return WordsOf(result.Outcome).Status;
}

}  // namespace qv
