/*
 * Checks the options first, then reads and solves each file and turns it into captioned pictures
 * of the puzzle and its solution, and at last draws and saves the booklet in one go. Faulty
 * options leave by UsageError before a puzzle is read. A file that fails is reported on the error
 * stream and the loop goes on, so one run names every such file.
 */
#include "tool/tool.h"

#include "disk/escaped_text.h"
#include "disk/safe_save.h"
#include "files/puzzle_naming.h"
#include "model/errors.h"
#include "solver/grade.h"
#include "solver/solver.h"
#include "tool/command_line.h"
#include "tool/gui_session.h"
#include "tool/output_file.h"
#include "tool/puzzle_file.h"
#include "tool/vector_output.h"
#include "tool/verdict_text.h"
#include "view/booklet.h"

#include <algorithm>
#include <ostream>

namespace qv {

namespace {

const char* const BookHelp =
    "usage: quorvantile-tool book FILE... -o BOOK.pdf [--per-page N] [--paper a4|letter|b5] [--solutions]\n"
    "\n"
    "Lays the puzzles out as a PDF booklet for print, in the order given, N to a\n"
    "page (1, 2, 4 or 6; 1 by default) on A4 (the default), US Letter or B5\n"
    "(182 x 257 mm), black on white, each with its name and grade under it.\n"
    "With --solutions, their solutions follow on pages of their own, as many to\n"
    "a page. Pages are numbered. A play log in a game file is ignored.\n"
    "Every puzzle must have exactly one solution: each file that has none or\n"
    "several is named, and then nothing is written.\n";

int PerPageOption(const CommandLine& line)
{
    const std::optional<std::string> text = line.Value("--per-page");
    if (!text)
        return 1;
    // The text is compared, not its value, so "04" is refused just as "3" is.
    const auto found = std::ranges::find_if(PerPageChoices, [&](int n) { return std::to_string(n) == *text; });
    if (found == PerPageChoices.end())
        throw UsageError("--per-page takes 1, 2, 4 or 6, not \"" + *text + "\"");
    return *found;
}

Paper PaperOption(const CommandLine& line)
{
    const std::string text = line.Value("--paper").value_or("a4");
    const auto found = std::ranges::find(PaperNames, text);
    if (found == PaperNames.end())
        throw UsageError("--paper takes a4, letter or b5, not \"" + text + "\"");
    // The position in PaperNames becomes the enum value, so the names must stand in the order of
    // Paper's values.
    return Paper(found - PaperNames.begin());
}

// The puzzle of the file with its grade, and its solution; RangeError
// naming the file unless it has exactly one solution.
BookletPuzzle BookletEntry(const std::string& path)
{
    PuzzleFile file = ReadPuzzleFile(path);
    Board& board = file.Puzzle();
    // Taken before the board is played on below; both the solving and the grading work from it.
    const Puzzle puzzle = PuzzleOf(board);
    const SolveResult result = Solve(puzzle);
    if (result.Outcome != Verdict::Unique)
        throw RangeError(PrintablePath(path) + ": " + WordsOf(result.Outcome).Text +
                         "; a booklet takes only puzzles with exactly one solution");
    const std::string name = PuzzleNameFromPath(path);
    BookletPuzzle entry;
    // Play from the file's log has to go before the first picture is taken, or it would show in
    // the puzzle to be solved.
    board.ResetPlay();
    entry.Puzzle = PictureOf(board);
    // The grade's value is the index into GradeNames: Hard is 2, which gives "hard".
    entry.Caption = name + " (" + std::string(GradeNames[std::size_t(GradeOf(puzzle))]) + ")";
    // The same board is filled in for the second picture, so the puzzle's own picture must already
    // be taken.
    PlaySolution(board, result.Solutions.front());
    entry.Solution = PictureOf(board);
    entry.SolutionCaption = name + " (solution)";
    return entry;
}

}  // namespace

int RunBook(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const CommandLine line = ParseCommandLine(args, {"-o", "--per-page", "--paper"}, {"--solutions", "--help"});
    // Help is answered before the checks below, so it needs neither files nor -o.
    if (line.Has("--help")) {
        out << BookHelp;
        return ExitOk;
    }
    if (line.Files.empty())
        throw UsageError("book needs at least one puzzle file");
    // Has is asked first, so Value is dereferenced only when -o was given.
    if (!line.Has("-o") || VectorFormatOf(*line.Value("-o")) != VectorFormat::Pdf)
        throw UsageError("book needs -o BOOK.pdf");
    const BookletLayout layout{PerPageOption(line), line.Has("--solutions")};
    const Paper paper = PaperOption(line);
    const std::string target = *CheckedOutputFile(line);

    std::vector<BookletPuzzle> puzzles;
    bool refused = false;
    for (const std::string& path : line.Files) {
        try {
            puzzles.push_back(BookletEntry(path));
        } catch (const std::exception& e) {
            // Exceptions from reading, solving or drawing up an entry all end here, and the file
            // adds nothing to the puzzles.
            err << e.what() << "\n";
            refused = true;
        }
    }
    // By now the list may lack some puzzles, so the command stops before the target is touched.
    if (refused)
        return ExitError;

    // A named object, so that it lives on while the canvas is drawn; a temporary would be gone by
    // the next statement.
    const GuiSession gui;
    SaveFileContent(target, VectorFileContent(VectorFormat::Pdf, PaperSize(paper), "Quorvantile",
                                              [&](VectorCanvas& canvas) { DrawBooklet(canvas, puzzles, layout); }));
    const int pages = BookletPageCount(puzzles.size(), layout);
    out << "written to " << PrintablePath(target) << ", " << pages << (pages == 1 ? " page\n" : " pages\n");
    return ExitOk;
}

}  // namespace qv
