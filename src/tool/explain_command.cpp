/*
 * Solves a puzzle by deductions, prints the steps and then the grid they lead to, with a count of
 * steps per deduction. PathOf yields the steps, and Printer writes them in either format. The path
 * may end in a contradiction, in a full grid, or short of one, and in that last case Solve is
 * called for the verdict. The verdict chooses the heading, the grid that is printed and the exit
 * status.
 */
#include "tool/tool.h"

#include "solver/solver.h"
#include "solver/solving_path.h"
#include "solver/step_sentence.h"
#include "tool/command_line.h"
#include "tool/grid_text.h"
#include "tool/puzzle_file.h"
#include "tool/report_format.h"
#include "tool/verdict_text.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace qv {

namespace {

const char* const ExplainHelp =
    "usage: quorvantile-tool explain FILE [--format tsv]\n"
    "\n"
    "Shows how the puzzle in FILE is solved by deductions, taking at every step\n"
    "the plainest one that applies: one line per step with its number, the\n"
    "deduction, the cell it decides or the candidates it takes away, and the\n"
    "cells it rests on. The reach of a decided number (it leaves the rest of its\n"
    "room and the cells within k along its row and column) follows at once and\n"
    "is counted but not listed. Then the solved grid, and how many steps each\n"
    "deduction made. Where the deductions stop before every cell is decided,\n"
    "the puzzle needs search: the open cells are counted and the grid comes\n"
    "from the solver. A play log in a game file is ignored.\n"
    "\n"
    "--format tsv prints records of tab-separated fields, the first naming the\n"
    "record: step (number, deduction, cell as row,column, number, candidates\n"
    "taken away as row,column:numbers, cells used, why a trial fails), open\n"
    "(cells left to search), grid (one row of digits, . for open), count\n"
    "(deduction, steps).\n"
    "\n"
    "Exit status: 0 exactly one solution, 3 none, 4 more than one, 1 error.\n";

// Holds references to the puzzle and the stream, so both must outlive it. The puzzle's column
// count turns a cell index into a row and column.
struct Printer {
    const Puzzle& puzzle;
    ReportFormat format;
    std::ostream& out;

    bool Tsv() const { return format == ReportFormat::Tsv; }

    // Cells are numbered from 0 row by row, while TSV counts from 1: with 5 columns, cell 7 has
    // row 7 / 5 + 1 = 2 and column 7 % 5 + 1 = 3, written 2,3.
    std::string Cell(int cell) const
    {
        if (!Tsv())
            return CellName(cell, puzzle.Cols, Language::English);
        return std::to_string(cell / puzzle.Cols + 1) + "," + std::to_string(cell % puzzle.Cols + 1);
    }

    // Bit n of the mask stands for number n. Each pass prints the lowest set bit and clears it, so
    // numbers come in rising order: bits 2 and 4 with ":" and "+" give :2+4. An empty mask gives
    // an empty text.
    std::string Numbers(std::uint16_t numbers, const char* before, const char* between) const
    {
        std::string text;
        for (; numbers != 0; numbers &= numbers - 1)
            text += (text.empty() ? before : between) + std::to_string(std::countr_zero(numbers));
        return text;
    }

    std::string Cells(const std::vector<int>& cells) const
    {
        std::string text;
        for (int cell : cells)
            text += (text.empty() ? "" : Tsv() ? " " : ", ") + Cell(cell);
        return text;
    }

    // With candidates 2 and 4 gone from row 2, column 3, the TSV text is 2,3:2+4; several cells
    // are parted by blanks.
    std::string Removed(const Step& step) const
    {
        std::string text;
        for (const Removal& removal : step.Removed)
            text += (text.empty() ? "" : Tsv() ? " " : ", ") + Cell(removal.Cell) +
                    Numbers(removal.Numbers, Tsv() ? ":" : " -", Tsv() ? "+" : " -");
        return text;
    }

    void PrintStep(std::size_t number, const Step& step) const
    {
        const TechniqueInfo& info = InfoOf(step.Kind);
        const std::string why = ConflictText(step.Why, puzzle.Cols, Language::English);
        if (Tsv()) {
            // A step about several numbers carries them as a mask; when the mask is empty, its
            // single Number is used.
            const std::string k = step.Numbers != 0 ? Numbers(step.Numbers, "", "+") : std::to_string(step.Number);
            // A negative Cell means the step has none; the field stays, empty, so later fields
            // keep their places.
            out << TsvLine({"step", std::to_string(number), std::string(info.Key),
                            step.Cell >= 0 ? Cell(step.Cell) : "", k, Removed(step), Cells(step.Uses), why});
            return;
        }
        char head[64];
        // The name is padded to 32 characters to line up what follows. snprintf cuts a longer one
        // to fit head rather than write past it, and the std::string gives %s the closing null it
        // needs.
        std::snprintf(head, sizeof head, "%5zu  %-32s ", number, std::string(info.EnglishName).c_str());
        out << head << (step.Places() ? Cell(step.Cell) + " = " + std::to_string(step.Number) : Removed(step));
        // A conflict text takes the place of the used cells here, while the TSV record has both.
        if (!why.empty())
            out << " (" << why << ")";
        else if (!step.Uses.empty())
            out << "   uses " << Cells(step.Uses);
        out << "\n";
    }

    void PrintGridOf(const std::vector<std::uint8_t>& numbers) const
    {
        const SolutionGrid grid{puzzle.Rows, puzzle.Cols, numbers};
        if (!Tsv()) {
            PrintGrid(grid, out);
            return;
        }
        for (int r = 1; r <= grid.Rows; ++r) {
            std::string row;
            for (int c = 1; c <= grid.Cols; ++c)
                row += ".123456789ABCDE"[grid.At(r, c)];
            out << TsvLine({"grid", row});
        }
    }

    void PrintCounts(const SolvingPath& path) const
    {
        if (!Tsv())
            out << "steps of each deduction:\n";
        for (const TechniqueInfo& info : Techniques()) {
            const int count = path.Counts[std::size_t(info.Id)];
            // TSV lists deductions with 0 steps too, so the set of count records does not depend
            // on the puzzle.
            if (Tsv()) {
                out << TsvLine({"count", std::string(info.Key), std::to_string(count)});
            } else if (count > 0) {
                char line[96];
                std::snprintf(line, sizeof line, "  %-32s %d\n", std::string(info.EnglishName).c_str(), count);
                out << line;
            }
        }
    }
};

}  // namespace

int RunExplain(const std::vector<std::string>& args, std::ostream& out, std::ostream&)
{
    const CommandLine line = ParseCommandLine(args, {"--format"}, {"--help"});
    if (line.Has("--help")) {
        out << ExplainHelp;
        return ExitOk;
    }
    const ReportFormat format = FormatFrom(line);
    if (line.Files.size() != 1)
        throw UsageError("explain takes one file");
    const std::string& path = line.Files.front();
    const Puzzle puzzle = PuzzleOf(ReadPuzzleFile(path).Puzzle());
    const Printer printer{puzzle, format, out};
    const SolvingPath solving = PathOf(puzzle);
    if (format == ReportFormat::Text)
        out << path << ": " << puzzle.Rows << " x " << puzzle.Cols << "\n";
    for (std::size_t n = 0; n < solving.Steps.size(); ++n)
        printer.PrintStep(n + 1, solving.Steps[n]);
    // Holds when the path finishes: the cells were decided by deduction, so no other solution is
    // left. The two branches below replace it.
    Verdict verdict = Verdict::Unique;
    std::vector<std::uint8_t> numbers = solving.Numbers;
    if (solving.End == StepOutcome::Contradiction) {
        verdict = Verdict::NoSolution;
        const std::string why = ConflictText(solving.Failure, puzzle.Cols, Language::English);
        const VerdictWords& none = WordsOf(verdict);
        out << (printer.Tsv() ? TsvLine({none.Field, why}) : std::string(none.Text) + ": " + why + "\n");
    } else if (!solving.Finished()) {
        const auto open = std::ranges::count(numbers, std::uint8_t(0));
        // The search is given the puzzle itself, not the cells already decided, whose open ones
        // are the zeros counted above.
        const SolveResult result = Solve(puzzle);
        verdict = result.Outcome;
        if (printer.Tsv())
            out << TsvLine({"open", std::to_string(open), WordsOf(verdict).Text});
        else
            out << open << " cells need search: " << WordsOf(verdict).Text << "\n";
        // With none or several solutions the grid keeps what deductions decided, and its open
        // cells print as dots.
        if (verdict == Verdict::Unique)
            numbers = result.Solutions.front().Numbers;
    }
    if (!printer.Tsv())
        out << (verdict == Verdict::Unique ? "solved:\n" : "decided by deductions:\n");
    printer.PrintGridOf(numbers);
    printer.PrintCounts(solving);
    return WordsOf(verdict).Status;
}

}  // namespace qv
