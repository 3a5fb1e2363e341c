/*
 * Draws the board of one puzzle file into an SVG, PDF or PNG. RunRender settles the options first,
 * then reads the puzzle and checks the output path, and only after that solves and draws, so a bad
 * command line fails before the slow work. The ending of OUT picks one of two ways: the vector way
 * builds the whole file as a string and saves it, the other paints into an image and saves its
 * canvas. Both draw the same Board, which --solution has filled in beforehand.
 */
#include "tool/tool.h"

#include "disk/escaped_text.h"
#include "disk/safe_save.h"
#include "files/puzzle_naming.h"
#include "model/errors.h"
#include "platform/png_file.h"
#include "solver/solver.h"
#include "tool/command_line.h"
#include "tool/gui_session.h"
#include "tool/output_file.h"
#include "tool/puzzle_file.h"
#include "tool/vector_output.h"
#include "view/board_renderer.h"
#include "view/my_image.h"

#include <ostream>

namespace qv {

namespace {

const char* const RenderHelp =
    "usage: quorvantile-tool render FILE -o OUT [--unit N] [--solution] [--colours paper|screen]\n"
    "\n"
    "Draws the board of FILE. An OUT ending in .svg or .pdf gets lines and text,\n"
    "N points per half cell (3 to 40, 10 by default), black on white with the\n"
    "givens bold and other numbers grey, or with --colours screen in the\n"
    "window's colours. Any other OUT gets a PNG as the program draws the board,\n"
    "N pixels per half cell (3 to 40, 20 by default). Both have a margin of one\n"
    "half cell.\n"
    "A game file shows its moves; with --solution the solved board is drawn,\n"
    "which is refused when the puzzle has no solution or more than one.\n";

// RenderHelp states these bounds and defaults in words, so change both together.
constexpr int MinUnit = 3;
constexpr int MaxUnit = 40;
constexpr int DefaultUnit = 20;
constexpr int DefaultVectorUnit = 10;

}  // namespace

int RunRender(const std::vector<std::string>& args, std::ostream& out, std::ostream&)
{
    const CommandLine line = ParseCommandLine(args, {"-o", "--unit", "--colours"}, {"--solution", "--help"});
    if (line.Has("--help")) {
        out << RenderHelp;
        return ExitOk;
    }
    if (line.Files.size() != 1)
        throw UsageError("render takes exactly one file");
    if (!line.Has("-o"))
        throw UsageError("render needs -o OUT.png, OUT.svg or OUT.pdf");
    const std::optional<VectorFormat> vector = VectorFormatOf(*line.Value("-o"));
    const Palette palette = PaletteOption(line);
    // PaletteOption also gives Paper when the option is absent, so Has is what tells a paper the
    // user asked for from the default.
    if (!vector && line.Has("--colours") && palette != Palette::Screen)
        throw UsageError("a PNG has the window's colours; --colours paper is for .svg and .pdf");
    const int unit = WholeNumberOption(line, "--unit", MinUnit, MaxUnit).value_or(vector ? DefaultVectorUnit : DefaultUnit);

    PuzzleFile file = ReadPuzzleFile(line.Files.front());
    const std::string target = *CheckedOutputFile(line);
    Board& board = file.Puzzle();
    if (line.Has("--solution")) {
        const SolveResult result = Solve(board);
        if (result.Outcome == Verdict::NoSolution)
            throw RangeError(line.Files.front() + " has no solution to draw");
        if (result.Outcome == Verdict::Several)
            throw RangeError(line.Files.front() +
                             " has more than one solution, so there is no one solution to draw; solve shows two");
        // PlaySolution clears the player's numbers first, so entries from a game file do not mix
        // with the solution.
        PlaySolution(board, result.Solutions.front());
    }

    // A named local, so that it lasts through the drawing and saving of either kind below.
    const GuiSession gui;
    if (vector) {
        // The unit is half a cell and this call takes a whole one: the default of 10 gives cells
        // of 20 points.
        SaveFileContent(target, BoardFileContent(*vector, PictureOf(board), 2 * unit, palette,
                                                 PuzzleNameFromPath(line.Files.front())));
        out << "written to " << PrintablePath(target) << "\n";
        return ExitOk;
    }
    // Two half cells per row or column, plus a margin of one at each side: 10 columns at unit 20
    // make (20 + 2) * 20 = 440 pixels.
    TMyImage image((2 * board.ColCount + 2) * unit, (2 * board.RowCount + 2) * unit);
    image.SetUnit(unit);
    image.ScaleAxes(1, -1);
    image.SetFontSize(unit);
    BoardRenderer(board, image).DrawBoard();
    SavePng(image.Canvas(), target);
    out << "written to " << PrintablePath(target) << "\n";
    return ExitOk;
}

}  // namespace qv
