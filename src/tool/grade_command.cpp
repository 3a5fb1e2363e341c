/*
 * Grades puzzle files one by one. Solve comes first and settles whether there is exactly one
 * solution; Assess then runs on such a puzzle and gives the grade, the hardest deduction and the
 * step counts. A graded file leaves the loop body by continue, so the assignment at its end is
 * reached by ungraded and failing files alone. That assignment makes the exit status an error,
 * while later files are still graded.
 */
#include "tool/tool.h"

#include "disk/escaped_text.h"
#include "solver/grade.h"
#include "solver/solver.h"
#include "tool/command_line.h"
#include "tool/puzzle_file.h"
#include "tool/report_format.h"
#include "tool/verdict_text.h"

#include <ostream>
#include <string>
#include <vector>

namespace qv {

namespace {

const char* const GradeHelp =
    "usage: quorvantile-tool grade FILE... [--format tsv]\n"
    "\n"
    "Prints one line per puzzle file: when it has exactly one solution, its grade\n"
    "and the hardest deduction its solving needs, else why it has none. The\n"
    "solving takes the plainest deduction that applies at every step (see the\n"
    "explain command); the grades are sets of deductions:\n"
    "  easy    a number's reach, the only place in a room, the only number for a\n"
    "          cell\n"
    "  medium  also the places of a number in a room in one line, and the cells\n"
    "          that all its places reach\n"
    "  hard    also subsets of cells and of numbers in a room, counting along\n"
    "          rows and columns, and trials of a number with one other choice\n"
    "  expert  search beyond every deduction\n"
    "With --format tsv: file, grade, hardest deduction (or search), then how\n"
    "many steps each deduction made, in the order above. A play log in a game\n"
    "file is ignored. Exit status 0 when every file has a grade, 1 otherwise.\n";

// When deductions did not finish the puzzle, search is the answer and Hardest is not looked at.
std::string HardestText(const Assessment& assessment, ReportFormat format)
{
    if (!assessment.Finished)
        return "search";
    const TechniqueInfo& info = InfoOf(assessment.Hardest);
    return std::string(format == ReportFormat::Tsv ? info.Key : info.EnglishName);
}

}  // namespace

int RunGrade(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const CommandLine line = ParseCommandLine(args, {"--format"}, {"--help"});
    if (line.Has("--help")) {
        out << GradeHelp;
        return ExitOk;
    }
    const ReportFormat format = FormatFrom(line);
    if (line.Files.empty())
        throw UsageError("grade needs at least one file");
    int status = ExitOk;
    for (const std::string& path : line.Files) {
        const std::string name = PrintablePath(path);
        try {
            const Puzzle puzzle = PuzzleOf(ReadPuzzleFile(path).Puzzle());
            const SolveResult result = Solve(puzzle);
            if (result.Outcome == Verdict::Unique) {
                const Assessment assessment = Assess(puzzle);
                // GradeNames is indexed by the grade, the reverse of the lookup that generate does
                // for --level.
                const std::string level(GradeNames[std::size_t(assessment.Level)]);
                if (format == ReportFormat::Text) {
                    out << name << ": " << level << " (" << HardestText(assessment, format) << ")\n";
                    continue;
                }
                std::vector<std::string> fields{name, level, HardestText(assessment, format)};
                // Counts of 0 are written too, so a deduction's field stays at the same place from
                // line to line.
                for (int count : assessment.Counts)
                    fields.push_back(std::to_string(count));
                out << TsvLine(fields);
                continue;
            }
            // An ungraded puzzle is still a result, so it goes to out, but it falls through to the
            // error status.
            out << (format == ReportFormat::Tsv ? TsvLine({name, "not graded", WordsOf(result.Outcome).Text})
                                                : name + ": not graded, " + WordsOf(result.Outcome).Text + "\n");
        } catch (const std::exception& e) {
            // An error goes to err in both formats, so out has no line for this file.
            err << e.what() << "\n";
        }
        status = ExitError;
    }
    return status;
}

}  // namespace qv
