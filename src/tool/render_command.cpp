#include "tool/tool.h"

#include "model/errors.h"
#include "platform/png_file.h"
#include "solver/solver.h"
#include "tool/command_line.h"
#include "tool/gui_session.h"
#include "tool/output_file.h"
#include "tool/puzzle_file.h"
#include "view/board_renderer.h"
#include "view/my_image.h"

#include <ostream>

namespace qv {

namespace {

const char* const RenderHelp =
    "usage: quorvantile-tool render FILE -o OUT.png [--unit N] [--solution]\n"
    "\n"
    "Draws the board of FILE as the program draws it, N pixels per half cell\n"
    "(3 to 40, 20 by default), with a margin of one half cell, and writes a PNG.\n"
    "A game file shows its moves; with --solution the solved board is drawn,\n"
    "which is refused when the puzzle has no solution or more than one.\n";

constexpr int MinUnit = 3;
constexpr int MaxUnit = 40;
constexpr int DefaultUnit = 20;

}  // namespace

int RunRender(const std::vector<std::string>& args, std::ostream& out, std::ostream&)
{
    const CommandLine line = ParseCommandLine(args, {"-o", "--unit"}, {"--solution", "--help"});
    if (line.Has("--help")) {
        out << RenderHelp;
        return ExitOk;
    }
    if (line.Files.size() != 1)
        throw UsageError("render takes exactly one file");
    if (!line.Has("-o"))
        throw UsageError("render needs -o OUT.png");
    const int unit = WholeNumberOption(line, "--unit", MinUnit, MaxUnit).value_or(DefaultUnit);

    PuzzleFile file = ReadPuzzleFile(line.Files.front());
    const std::string target = *CheckedOutputFile(line);
    Board& board = *file.Puzzle;
    if (line.Has("--solution")) {
        const SolveResult result = Solve(board);
        if (result.Outcome == Verdict::NoSolution)
            throw RangeError(line.Files.front() + " has no solution to draw");
        if (result.Outcome == Verdict::Several)
            throw RangeError(line.Files.front() +
                             " has more than one solution, so there is no one solution to draw; solve shows two");
        PlaySolution(board, result.Solutions.front());
    }

    const GuiSession gui;
    TMyImage image((2 * board.ColCount + 2) * unit, (2 * board.RowCount + 2) * unit);
    image.SetUnit(unit);
    image.ScaleAxes(1, -1);
    image.SetFontSize(unit);
    BoardRenderer(board, image).DrawBoard();
    SavePng(image.Canvas(), target);
    out << "written to " << target << "\n";
    return ExitOk;
}

}  // namespace qv
