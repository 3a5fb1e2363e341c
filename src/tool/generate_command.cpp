/*
 * Makes a puzzle from command-line options and writes it to a file or to out. The options are read
 * and checked together first, then the output file, and after that the generator fills the board,
 * so mistakes show before the long work. With --level the generator aims at a grade; without it,
 * the grade is left open.
 */
#include "tool/tool.h"

#include "disk/escaped_text.h"
#include "files/game_state.h"
#include "files/puzzle_writer.h"
#include "model/board.h"
#include "model/errors.h"
#include "solver/generator.h"
#include "tool/command_line.h"
#include "tool/output_file.h"

#include <algorithm>
#include <memory>
#include <ostream>

namespace qv {

namespace {

const char* const GenerateHelp =
    "usage: quorvantile-tool generate --rows R --cols C [--seed S] [--max-room N] [--level L] [-o FILE]\n"
    "\n"
    "Makes a puzzle of R rows and C columns (1 to 127 each) with exactly one\n"
    "solution: a board numbered by the rules, cut into rooms of at most N cells\n"
    "(1 to 14, 9 by default), with the given numbers thinned while the solution\n"
    "stays unique. The same options and seed S (a whole number from 0 to\n"
    "4294967295, 1 by default) give the same puzzle. The puzzle file goes to FILE,\n"
    "or to standard output without -o.\n"
    "--level aims at a grade (easy, medium, hard or expert, as the grade command\n"
    "tells them): seeds from S on are tried in turn until one gives the grade.\n"
    "Options that can never give a puzzle are refused at once: rooms of 1 cell\n"
    "number only a 1 x 1 board, rooms of at most 2 cells only boards up to 2 x 2,\n"
    "1 x 3 and 3 x 1, and a board of one or two cells is always easy.\n"
    "Exit status 0 on success, 2 for a mistake on the command line, 1 when no\n"
    "board could be numbered with rooms that small or no seed tried gave the grade.\n";

// The position of the name becomes the Grade value, so GradeNames must stay in the order of the
// enum: the name at index 1 gives Grade(1).
std::optional<Grade> LevelFrom(const CommandLine& line)
{
    const std::optional<std::string> text = line.Value("--level");
    if (!text)
        return std::nullopt;
    const auto found = std::ranges::find(GradeNames, *text);
    if (found == GradeNames.end())
        throw UsageError("--level takes easy, medium, hard or expert, not \"" + *text + "\"");
    return Grade(found - GradeNames.begin());
}

}  // namespace

int RunGenerate(const std::vector<std::string>& args, std::ostream& out, std::ostream&)
{
    const CommandLine line = ParseCommandLine(args, {"--rows", "--cols", "--seed", "--max-room", "--level", "-o"}, {"--help"});
    if (line.Has("--help")) {
        out << GenerateHelp;
        return ExitOk;
    }
    if (!line.Files.empty())
        throw UsageError("generate takes no file but -o FILE");
    if (!line.Has("--rows") || !line.Has("--cols"))
        throw UsageError("generate needs --rows R and --cols C");
    GeneratorOptions options;
    // Both options are known to be present, so each call gives a number or throws, and the result
    // can be dereferenced.
    options.Rows = *WholeNumberOption(line, "--rows", 1, MaxBoardSide);
    options.Cols = *WholeNumberOption(line, "--cols", 1, MaxBoardSide);
    // The type is named because 0 and UINT32_MAX differ in type, which would leave Number
    // undeduced.
    options.Seed = WholeNumberOption<std::uint32_t>(line, "--seed", 0, UINT32_MAX).value_or(1);
    options.MaxRoomSize = WholeNumberOption(line, "--max-room", 1, MaxNumber).value_or(options.MaxRoomSize);
    const std::optional<Grade> level = LevelFrom(line);
    try {
        // Without --level the check is made against Easy. A RangeError becomes a UsageError, since
        // the mistake lies in what was typed.
        CheckGeneratorOptions(options, level.value_or(Grade::Easy));
    } catch (const RangeError& e) {
        throw UsageError(e.what());
    }
    const std::optional<std::string> target = CheckedOutputFile(line);
    // Declared before the board that is given it, so it is destroyed after the board.
    NullBoardObserver observer;
    auto board = std::make_unique<Board>(observer);
    if (level)
        GeneratePuzzleAt(options, *level, *board);
    else
        GeneratePuzzle(options, *board);
    GameState state;
    if (!target) {
        // The puzzle text is the whole output here, so it can be redirected into a file as it is.
        out << PuzzleText(*board, 0, false);
        return ExitOk;
    }
    WritePuzzleFile(*board, state, *target, false);
    out << "written to " << PrintablePath(*target) << "\n";
    return ExitOk;
}

}  // namespace qv
