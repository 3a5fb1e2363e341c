#include "tool/tool.h"

#include "files/game_state.h"
#include "files/puzzle_writer.h"
#include "model/board.h"
#include "solver/generator.h"
#include "tool/command_line.h"
#include "disk/safe_save.h"

#include <charconv>
#include <memory>
#include <ostream>

namespace qv {

namespace {

const char* const GenerateHelp =
    "usage: quorvantile-tool generate --rows R --cols C [--seed S] [--max-room N] [-o FILE]\n"
    "\n"
    "Makes a puzzle of R rows and C columns (1 to 127 each) with exactly one\n"
    "solution: a board numbered by the rules, cut into rooms of at most N cells\n"
    "(1 to 14, 9 by default), with the given numbers thinned while the solution\n"
    "stays unique. The same options and seed S (a whole number from 0 to\n"
    "4294967295, 1 by default) give the same puzzle. The puzzle file goes to FILE,\n"
    "or to standard output without -o.\n"
    "Exit status 0 on success, 2 for a mistake on the command line, 1 when no\n"
    "board could be numbered with rooms that small.\n";

template <typename Number>
Number NumberFrom(const CommandLine& line, const std::string& name, Number low, Number high, Number absent)
{
    const std::optional<std::string> text = line.Value(name);
    if (!text)
        return absent;
    Number value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc() || end != text->data() + text->size() || value < low || value > high)
        throw UsageError(name + " takes a whole number from " + std::to_string(low) + " to " + std::to_string(high) +
                         ", not \"" + *text + "\"");
    return value;
}

}  // namespace

int RunGenerate(const std::vector<std::string>& args, std::ostream& out, std::ostream&)
{
    const CommandLine line = ParseCommandLine(args, {"--rows", "--cols", "--seed", "--max-room", "-o"}, {"--help"});
    if (line.Has("--help")) {
        out << GenerateHelp;
        return ExitOk;
    }
    if (!line.Files.empty())
        throw UsageError("generate takes no file but -o FILE");
    if (!line.Has("--rows") || !line.Has("--cols"))
        throw UsageError("generate needs --rows R and --cols C");
    GeneratorOptions options;
    options.Rows = NumberFrom(line, "--rows", 1, MaxBoardSide, 0);
    options.Cols = NumberFrom(line, "--cols", 1, MaxBoardSide, 0);
    options.Seed = NumberFrom<std::uint32_t>(line, "--seed", 0, UINT32_MAX, 1);
    options.MaxRoomSize = NumberFrom(line, "--max-room", 1, MaxNumber, options.MaxRoomSize);
    const std::optional<std::string> target = line.Value("-o");
    if (target)
        CheckSaveTarget(*target);
    NullBoardObserver observer;
    auto board = std::make_unique<Board>(observer);
    GeneratePuzzle(options, *board);
    GameState state;
    if (!target) {
        out << PuzzleText(*board, 0, false);
        return ExitOk;
    }
    WritePuzzleFile(*board, state, *target, false);
    out << "written to " << *target << "\n";
    return ExitOk;
}

}  // namespace qv
