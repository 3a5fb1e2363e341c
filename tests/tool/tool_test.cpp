/*
 * Runs the tool's commands in the process on small files and checks exit status, printed text and
 * written files; two tests go past the command line, to the start-up puzzle and to the Ctrl-C
 * handling. Run sends standard output to out and errors to err, and both keep growing through a
 * test. A check that compares a whole stream therefore needs it emptied after earlier runs, while
 * a check with find also accepts text from those. Much of the input is Example with several
 * solutions, NoSolution with none, or a puzzle from UniquePuzzle with one, since the exit status
 * of solve depends on that count.
 */
#include "files/puzzle_writer.h"
#include "files/puzzle_reader.h"
#include "files/sample_puzzle.h"
#include "files/text_file.h"
#include "solver/generator.h"
#include "solver/solver.h"
#include "tool/puzzle_file.h"
#include "tool/solve_watch.h"
#include "tool/tool.h"
#include "tool_fixture.h"
#include "view/board_renderer.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace qv::test {
namespace {

// One room of 15 cells in a row.
const std::string LongRoom = "   1  15\r\n+-----------------------------+\r\n|                             |\r\n"
                             "+-----------------------------+\r\n";

// UniquePuzzle writes the same file name each time, so a second call in a test would replace the
// first puzzle.
class ToolTest : public ToolFixture {
protected:
    // A generated puzzle with exactly one solution, saved as a file.
    std::string UniquePuzzle(int rows, int cols)
    {
        NullBoardObserver observer;
        auto board = std::make_unique<Board>(observer);
        GeneratePuzzle({rows, cols, 7, 9}, *board);
        GameState state;
        WritePuzzleFile(*board, state, Path("Unique.txt"), false);
        return Path("Unique.txt");
    }
};

TEST_F(ToolTest, CheckPrintsALinePerFileAndFailsOnAnUnreadableOne)
{
    // The example followed by a log of three moves, of which the replay takes two and refuses one.
    const std::string game = Write("Game_.txt", Example + "   3 20\r\n   1   1   1\r\n   2   1   1\r\n   1   4   1\r\n");
    const std::string bad = Write("Bad.txt", "   3   4\r\n+---+---+\r\n|  F|   |\r\n");
    EXPECT_EQ(Run({"check", Write("Example.txt", Example), game, bad}), ExitError);
    // The unreadable file gets no line here, only a message in err, and does not keep the other
    // files from being reported.
    EXPECT_EQ(out.str(), Path("Example.txt") + ": 3 x 4, 5 rooms, 3 given, 0 moves replayed, 0 refused, not complete\n" +
                             game + ": 3 x 4, 5 rooms, 3 given, 2 moves replayed, 1 refused, not complete\n");
    EXPECT_NE(err.str().find(bad + ": line 3"), std::string::npos) << err.str();
    // check replays the moves in memory only: the file keeps its bytes.
    EXPECT_EQ(Read(game), Example + "   3 20\r\n   1   1   1\r\n   2   1   1\r\n   1   4   1\r\n");
}

TEST_F(ToolTest, SolveTellsNoneOneOrSeveral)
{
    EXPECT_EQ(Run({"solve", Write("None.txt", NoSolution)}), ExitNoSolution);
    EXPECT_NE(out.str().find("no solution"), std::string::npos);

    EXPECT_EQ(Run({"solve", Write("Example.txt", Example)}), ExitSeveralSolutions);
    EXPECT_NE(out.str().find(Path("Example.txt") + ": more than one solution; two of them:\n"), std::string::npos);
    // The two solutions differ only in the room at the top right, where (1, 3) and (1, 4) hold 3 1
    // or 1 3. Separate searches leave open which is printed first.
    EXPECT_NE(out.str().find("1 2 3 1\n3 1 4 2\n1 3 2 1\n"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("1 2 1 3\n3 1 4 2\n1 3 2 1\n"), std::string::npos) << out.str();

    EXPECT_EQ(Run({"solve", UniquePuzzle(8, 8)}), ExitOk);
    EXPECT_NE(out.str().find(Path("Unique.txt") + ": exactly one solution\n"), std::string::npos);
}

// The start-up puzzle is meant to be solved, so it must not leave the player guessing.
TEST(SamplePuzzle, HasExactlyOneSolution)
{
    NullBoardObserver observer;
    auto board = std::make_unique<Board>(observer);
    LayPuzzle(*board, ReadPuzzleText(SamplePuzzleText(), false));
    EXPECT_EQ(Solve(*board).Outcome, Verdict::Unique);
}

TEST_F(ToolTest, SolvedGameFileCompletesWhenReplayed)
{
    const std::string puzzle = UniquePuzzle(10, 10);
    const std::string before = Read(puzzle);
    ASSERT_EQ(Run({"solve", puzzle, "-o", Path("Unique_.txt")}), ExitOk) << err.str();
    // solve writes to the file named by -o, not back to its input.
    EXPECT_EQ(Read(puzzle), before);

    const PuzzleFile game = ReadPuzzleFile(Path("Unique_.txt"));
    const Board& board = game.Puzzle();
    EXPECT_TRUE(board.IsSolved());
    // As many moves on the board as in the log: the replay refused none.
    EXPECT_EQ(board.MoveCount, game.LoggedMoves);
    // One move for each of the 10 x 10 cells that is not given.
    EXPECT_EQ(game.LoggedMoves, std::size_t(100 - GivenCount(board)));

    out.str("");
    EXPECT_EQ(Run({"check", Path("Unique_.txt")}), ExitOk);
    EXPECT_NE(out.str().find(" 0 refused, complete\n"), std::string::npos) << out.str();
}

TEST_F(ToolTest, RenderDrawsTheBoardAtTheUnitAsked)
{
    const std::string example = Write("Example.txt", Example);
    ASSERT_EQ(Run({"render", example, "-o", Path("example.png"), "--unit", "10"}), ExitOk) << err.str();
    const QImage image(QString::fromStdString(Path("example.png")));
    // A cell is two units and the margin one unit all round, so 4 columns give 2 * 4 + 2 = 10
    // units and 3 rows give 2 * 3 + 2 = 8.
    ASSERT_EQ(image.size(), QSize(10 * 10, 8 * 10));
    // The margin is 10 pixels wide here, so (2, 2) lies in it; cell (1, 1) runs from 10 to 30 and
    // has its middle at 20.
    EXPECT_EQ(image.pixel(2, 2), qRgb(128, 128, 0));       // olive around the board
    EXPECT_EQ(image.pixel(20, 20), qRgb(192, 255, 255));   // the middle of the empty cell (1, 1)

    ASSERT_EQ(Run({"render", UniquePuzzle(6, 6), "-o", Path("solved.png"), "--solution"}), ExitOk) << err.str();
    const QImage solved(QString::fromStdString(Path("solved.png")));
    // Without --unit a unit is 20 pixels, and 6 cells with the margin make 2 * 6 + 2 = 14 units
    // each way.
    EXPECT_EQ(solved.size(), QSize(14 * 20, 14 * 20));
    // A solution can be drawn only when there is exactly one; with none or several no image may
    // appear.
    EXPECT_EQ(Run({"render", Write("None.txt", NoSolution), "-o", Path("none.png"), "--solution"}), ExitError);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Path("none.png"))));
    EXPECT_EQ(Run({"render", Write("Example.txt", Example), "-o", Path("two.png"), "--solution"}), ExitError);
    EXPECT_NE(err.str().find("more than one solution"), std::string::npos) << err.str();
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Path("two.png"))));
}

TEST_F(ToolTest, PlainReasonsAndWarningsNameTheRoom)
{
    const std::string room = Write("Long.txt", LongRoom);
    // The same sentence is the reason for a verdict in solve, printed to out, and a warning in
    // check, printed to err without making the command fail.
    EXPECT_EQ(Run({"solve", room}), ExitNoSolution);
    EXPECT_EQ(out.str(), room + ": no solution\n  the room at (1, 1) has 15 cells, but a room can hold at most 14 numbers\n");
    out.str("");
    EXPECT_EQ(Run({"check", room}), ExitOk);
    EXPECT_EQ(err.str(), room + ": warning: the room at (1, 1) has 15 cells, but a room can hold at most 14 numbers\n");
}

TEST_F(ToolTest, TsvJoinsTheReasonsThatTextGivesALineEach)
{
    // A room of 15 cells, with 1 given twice in it, side by side.
    const std::string room = Write("Twice.txt", "   1  15\r\n+-----------------------------+\r\n"
                                                "|1 1                          |\r\n+-----------------------------+\r\n");
    // The reasons are taken from check's warnings and not spelled out here, so the test ties the
    // formats together whatever the wording.
    ASSERT_EQ(Run({"check", room}), ExitOk);
    std::string listed = room + ": no solution\n", joined;
    std::istringstream lines(err.str());
    const std::string prefix = room + ": warning: ";
    for (std::string line; std::getline(lines, line);) {
        ASSERT_EQ(line.rfind(prefix, 0), 0u) << line;
        // Each warning loses its prefix: reasons A and B become two indented lines in listed and
        // "A; B" in joined.
        listed += "  " + line.substr(prefix.size()) + "\n";
        joined += (joined.empty() ? "" : "; ") + line.substr(prefix.size());
    }
    // Without at least two reasons the joining would not be tested.
    ASSERT_NE(joined.find("; "), std::string::npos) << err.str();
    out.str("");
    EXPECT_EQ(Run({"solve", room}), ExitNoSolution);
    EXPECT_EQ(out.str(), listed);
    for (const char* command : {"check", "solve"}) {
        out.str("");
        Run({command, "--format", "tsv", room});
        // What follows the last tab is the last field, together with the line's end.
        EXPECT_EQ(out.str().substr(out.str().rfind('\t') + 1), joined + "\n") << command;
    }
}

TEST_F(ToolTest, TsvGivesOneLinePerFile)
{
    const std::string example = Write("Example.txt", Example);
    const std::string none = Write("None.txt", NoSolution);
    const std::string missing = Path("Missing.txt");
    EXPECT_EQ(Run({"check", "--format", "tsv", example, missing}), ExitError);
    // The first two lines, cut after the second line break. The fields follow the order of the
    // text form: rows, columns, rooms, givens, moves replayed, moves refused, state, and last the
    // reasons, empty here.
    EXPECT_EQ(out.str().substr(0, out.str().find('\n', out.str().find('\n') + 1) + 1),
              example + "\t3\t4\t5\t3\t0\t0\tnot complete\t\n" + missing + "\terror\tcannot open " + missing + ": not found\n");
    out.str("");
    // One file that cannot be opened makes the whole run ExitError, yet the verdicts on the others
    // are still printed.
    EXPECT_EQ(Run({"solve", "--format", "tsv", example, none, missing}), ExitError);
    std::istringstream lines(out.str());
    std::vector<std::string> verdicts;
    // Cutting at the second tab leaves the name and the verdict.
    for (std::string line; std::getline(lines, line);)
        verdicts.push_back(line.substr(0, line.find('\t', line.find('\t') + 1)));
    EXPECT_EQ(verdicts, (std::vector<std::string>{example + "\tseveral", none + "\tnone", missing + "\terror"}));
}

// A limit below the clock's nanosecond truncates to nothing: the deadline is
// the moment the solve starts, so the first look at the budget finds it spent
// however fast the machine.
TEST_F(ToolTest, TimeLimitAnswersUnknown)
{
    const std::string example = Write("Example.txt", Example);
    EXPECT_EQ(Run({"solve", example, "--timeout", "1e-10", "-o", Path("Example_.txt")}), ExitUnknown);
    // The message repeats the limit as it was typed.
    EXPECT_EQ(out.str(), example + ": unknown: the time limit of 1e-10 s was reached\n");
    // Without a verdict nothing is saved, though -o was given.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Path("Example_.txt"))));
    out.str("");
    EXPECT_EQ(Run({"solve", "--format", "tsv", example, "--timeout", "1e-10"}), ExitUnknown);
    EXPECT_EQ(out.str().substr(out.str().rfind('\t') + 1), "the time limit of 1e-10 s was reached\n");
}

// A limit the clock cannot count to, or a number cannot hold, is no limit.
TEST_F(ToolTest, TimeLimitBeyondTheClockIsNone)
{
    const std::string example = Write("Example.txt", Example);
    // A signed 64-bit count of nanoseconds ends near 9.2e9 s, just below 1e10; 1e400 is beyond the
    // largest double.
    for (const char* limit : {"1e10", "1.7e308", "1e400", "inf"}) {
        out.str("");
        EXPECT_EQ(Run({"solve", example, "--timeout", limit}), ExitSeveralSolutions) << limit << ": " << out.str();
    }
    // Too small for a double, but still above 0 as typed, so it is a limit reached at once and not
    // the usage error that a plain 0 gives.
    EXPECT_EQ(Run({"solve", example, "--timeout", "1e-400"}), ExitUnknown);
    EXPECT_EQ(Run({"solve", example, "--timeout", "-1e400"}), ExitUsage);
}

// A batch watches each file's solve in turn; Ctrl-C between two of them must
// still be caught, and end the batch at the next file rather than the process.
TEST(ToolInterrupt, OutlivesTheWatchOfEachSolve)
{
    // Catches Ctrl-C for the whole batch; the watch on the next line ends with its block, as it
    // would after one file.
    const InterruptCatch interrupt;
    { const SolveWatch first(interrupt, std::nullopt, nullptr); }
    struct sigaction now {};
    ASSERT_EQ(::sigaction(SIGINT, nullptr, &now), 0);
    // ASSERT and not EXPECT: with the default handler the raise below would end the test program
    // itself.
    ASSERT_NE(now.sa_handler, SIG_DFL) << "Ctrl-C would end the process";
    std::raise(SIGINT);
    EXPECT_TRUE(interrupt.Interrupted());
    const SolveWatch next(interrupt, std::nullopt, nullptr);
    // A watch made after the signal has its budget spent from the start, so a batch gets no
    // further solve done.
    EXPECT_TRUE(next.Budget().Spent());
}

TEST_F(ToolTest, GeneratedPuzzlesAreUniqueAndFollowTheSeed)
{
    ASSERT_EQ(Run({"generate", "--rows", "12", "--cols", "15", "--seed", "5", "--max-room", "14", "-o", Path("G.txt")}),
              ExitOk)
        << err.str();
    EXPECT_EQ(Run({"solve", Path("G.txt")}), ExitOk) << out.str();
    out.str("");
    ASSERT_EQ(Run({"generate", "--rows", "12", "--cols", "15", "--seed", "5", "--max-room", "14"}), ExitOk);
    // The same options and seed, now printed: the output must match the saved file byte for byte.
    EXPECT_EQ(out.str(), Read(Path("G.txt")));
    out.str("");
    ASSERT_EQ(Run({"generate", "--rows", "12", "--cols", "15", "--seed", "6", "--max-room", "14"}), ExitOk);
    EXPECT_NE(out.str(), Read(Path("G.txt")));
}

TEST_F(ToolTest, GenerateAimsAtALevelThatGradeTells)
{
    // The two ends of the scale. No seed is passed, so the checks rest only on what must hold for
    // any puzzle made for the level.
    for (const char* level : {"easy", "expert"}) {
        const std::string file = Path(std::string(level) + ".txt");
        ASSERT_EQ(Run({"generate", "--rows", "10", "--cols", "10", "--max-room", "9", "--level", level, "-o", file}),
                  ExitOk)
            << err.str();
        EXPECT_EQ(Run({"solve", file}), ExitOk) << level;
        out.str("");
        EXPECT_EQ(Run({"grade", file}), ExitOk);
        // The level, and in brackets the hardest deduction the solving needs.
        EXPECT_TRUE(out.str().starts_with(file + ": " + level + " (")) << out.str();
        out.str("");
        EXPECT_EQ(Run({"grade", "--format", "tsv", file}), ExitOk);
        // Then how many steps each of the nine deductions made.
        EXPECT_TRUE(out.str().starts_with(file + "\t" + level + "\t")) << out.str();
        // File, level, hardest deduction and nine counts make 12 fields, hence 11 tabs.
        EXPECT_EQ(std::ranges::count(out.str(), '\t'), 11) << out.str();
    }
    out.str("");
    // Only a puzzle with exactly one solution gets a grade; the others are named on out with the
    // reason, and the run fails.
    EXPECT_EQ(Run({"grade", Write("Example.txt", Example), Write("None.txt", NoSolution)}), ExitError);
    EXPECT_EQ(out.str(), Path("Example.txt") + ": not graded, more than one solution\n" + Path("None.txt") +
                             ": not graded, no solution\n");
}

// The example with a given 3 in (1, 3) has one solution, found by the only
// places left in rooms; without it, search has two cells left to tell.
TEST_F(ToolTest, ExplainListsTheStepsTheGridAndTheCounts)
{
    std::string unique = Example;
    // The new text is as long as the one it replaces, so the walls stay in line.
    unique.replace(unique.find("|  2|   |"), 9, "|  2|3  |");
    const std::string file = Write("Unique.txt", unique);
    EXPECT_EQ(Run({"explain", file}), ExitOk);
    // Four of the 12 cells are given, which leaves eight steps. Step 1: the 1 in (3, 1) reaches
    // (2, 1), so 1 fits its room only in (1, 1); step 2 then has one cell left for 3 and uses
    // nothing. Step 3: the 2 in (1, 2) reaches (1, 4), which leaves (2, 4). Step 5: the same 2
    // reaches (2, 2) and (3, 2), which leaves (3, 3). Only deductions that were made are counted
    // at the end.
    EXPECT_EQ(out.str(), file + ": 3 x 4\n"
                                "    1  only place in the room           (1, 1) = 1   uses (3, 1)\n"
                                "    2  only place in the room           (2, 1) = 3\n"
                                "    3  only place in the room           (2, 4) = 2   uses (1, 2)\n"
                                "    4  only place in the room           (1, 4) = 1\n"
                                "    5  only place in the room           (3, 3) = 2   uses (1, 2)\n"
                                "    6  only place in the room           (2, 2) = 1   uses (3, 1)\n"
                                "    7  only place in the room           (3, 2) = 3\n"
                                "    8  only place in the room           (3, 4) = 1\n"
                                "solved:\n1 2 3 1\n3 1 4 2\n1 3 2 1\n"
                                "steps of each deduction:\n"
                                "  a number's reach                 5\n"
                                "  only place in the room           8\n");
    out.str("");
    EXPECT_EQ(Run({"explain", "--format", "tsv", file}), ExitOk);
    // The fields of a step are its place in the list, the deduction, the cell, the number, the
    // numbers taken away, the cells used, and a last one that is empty here.
    EXPECT_TRUE(out.str().starts_with("step\t1\tonly-place\t1,1\t1\t\t3,1\t\nstep\t2\t")) << out.str();
    // Here 2 goes into (2, 4) and takes the 1 away from it, because of the 2 in (1, 2).
    EXPECT_NE(out.str().find("\nstep\t3\tonly-place\t2,4\t2\t2,4:1\t1,2\t\n"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("\ngrid\t1231\ngrid\t3142\ngrid\t1321\ncount\treach\t5\ncount\tonly-place\t8\n"),
              std::string::npos);
    // The tsv form lists a deduction that was not needed with 0, where the text form leaves it
    // out.
    EXPECT_TRUE(out.str().ends_with("count\ttrial\t0\n"));

    out.str("");
    EXPECT_EQ(Run({"explain", Write("Example.txt", Example)}), ExitSeveralSolutions);
    // (1, 3) and (1, 4) can hold 3 1 or 1 3, so both stay open and print as dots.
    EXPECT_NE(out.str().find("2 cells need search: more than one solution\ndecided by deductions:\n1 2 . .\n"),
              std::string::npos)
        << out.str();
    out.str("");
    EXPECT_EQ(Run({"explain", Write("None.txt", NoSolution)}), ExitNoSolution);
    // Each room of two cells has its 1 given. The 2 that must go into (1, 2) reaches (1, 3), whose
    // room has its 1 already in (1, 4).
    EXPECT_NE(out.str().find("no solution: (1, 3) is left with no number\n"), std::string::npos) << out.str();
    out.str("");
    EXPECT_EQ(Run({"explain", "--format", "tsv", Write("None.txt", NoSolution)}), ExitNoSolution);
    EXPECT_NE(out.str().find("\nnone\t(1, 3) is left with no number\n"), std::string::npos) << out.str();
}

TEST_F(ToolTest, MistakesAreNamedAndNothingIsWritten)
{
    const std::string example = Write("Example.txt", Example);
    const std::string none = Write("None.txt", NoSolution);
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* says;
    };
    // ExitUsage is for a command line that is wrong in itself, ExitError for one whose files fail.
    // "7x" shows that a number must be valid to its last character, and the row with -- that what
    // follows it is a file name even if it looks like an option.
    for (const Case& c : std::vector<Case>{
             {{}, ExitUsage, "usage"},
             {{"draw"}, ExitUsage, "unknown command"},
             {{"check"}, ExitUsage, "at least one file"},
             {{"render", example}, ExitUsage, "needs -o"},
             {{"render", example, "-o", Path("x.png"), "--unit", "2"}, ExitUsage, "from 3 to 40"},
             {{"render", example, "-o", Path("x.png"), "--unit", "7x"}, ExitUsage, "from 3 to 40"},
             {{"solve", example, "-o"}, ExitUsage, "needs a value"},
             {{"solve", example, "--fast"}, ExitUsage, "unknown option"},
             {{"solve", Path("Missing.txt")}, ExitError, "Missing.txt"},
             {{"render", example, "-o", Path("no/such/dir/x.png")}, ExitError, "folder was not found"},
             // Before the solve, which would refuse this board.
             {{"render", none, "-o", Path("no/such/dir/x.png"), "--solution"}, ExitError, "folder was not found"},
             {{"render", example, "-o", Path("x.png"), "-o", Path("y.png")}, ExitUsage, "-o given twice"},
             {{"solve", "--", "-o"}, ExitError, "cannot open -o: not found"},
             {{"solve", example, "-o", Path("no/such/dir/x.txt")}, ExitError, "folder was not found"},
             {{"solve", example, example}, ExitUsage, "exactly one file"},
             {{"solve", example, "--timeout", "0"}, ExitUsage, "above 0"},
             {{"solve", example, "--timeout", "nan"}, ExitUsage, "above 0, not \"nan\""},
             {{"solve", example, "--timeout", "-1"}, ExitUsage, "above 0, not \"-1\""},
             {{"solve", example, "--timeout", ""}, ExitUsage, "above 0, not \"\""},
             {{"solve", example, "--format", "csv"}, ExitUsage, "text or tsv"},
             {{"generate", "--rows", "5"}, ExitUsage, "--cols"},
             {{"generate", "--rows", "5", "--cols", "128"}, ExitUsage, "from 1 to 127"},
             {{"generate", "--rows", "5", "--cols", "5", "--max-room", "15"}, ExitUsage, "from 1 to 14"},
             {{"generate", "--rows", "5", "--cols", "5", "--seed", "-1"}, ExitUsage, "from 0 to 4294967295, not \"-1\""},
             {{"generate", "--rows", "5", "--cols", "5", "-o", Path("no/such/dir/x.txt")}, ExitError, "folder was not found"},
             {{"generate", "--rows", "5", "--cols", "5", "--level", "tricky"}, ExitUsage, "easy, medium, hard or expert"},
             {{"grade"}, ExitUsage, "at least one file"},
             {{"grade", Path("Missing.txt")}, ExitError, "Missing.txt"},
             {{"grade", "--format", "csv", Path("Missing.txt")}, ExitUsage, "text or tsv"},
             {{"explain"}, ExitUsage, "one file"},
             {{"explain", Path("Missing.txt")}, ExitError, "Missing.txt"},
         }) {
        // Emptied so that a message of an earlier case cannot pass for this one's.
        err.str("");
        EXPECT_EQ(Run(c.args), c.status) << c.says;
        EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Path("x.png"))));
    for (const char* command : {"check", "solve", "generate", "grade", "explain", "render"}) {
        out.str("");
        EXPECT_EQ(Run({command, "--help"}), ExitOk);
        // A match at position 0: the help must begin with the command's own usage line.
        EXPECT_EQ(out.str().rfind(std::string("usage: quorvantile-tool ") + command, 0), 0u) << out.str();
    }
}

// Rooms of one cell hold only 1s, which may not touch; rooms of up to two
// cells let a line hold at most "1 2 1", which cannot lie beside another.
TEST_F(ToolTest, OptionsThatCanNeverGiveAPuzzleAreRefusedAtOnce)
{
    // In the result, element 2 is the rows, 4 the columns and 6 the largest room; the failure
    // message of the last loop relies on these places.
    const auto generate = [](const char* rows, const char* cols, const char* room, const char* level) {
        return std::vector<std::string>{"generate", "--rows", rows, "--cols", cols, "--max-room", room, "--level", level};
    };
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    // Rooms of up to two cells hold only 1 and 2, so the four cells in a line of 4 x 1 are too
    // many, and 2 x 3 would set two lines of "1 2 1" side by side. Boards of 1 x 1 and 2 x 1 have
    // no level but easy.
    for (const Case& c : std::vector<Case>{
             {generate("1", "2", "1", "easy"), "rooms of 1 cell can only number a 1 x 1 board"},
             {generate("3", "3", "1", "hard"), "rooms of 1 cell can only number a 1 x 1 board"},
             {generate("4", "1", "2", "easy"), "rooms of at most 2 cells can only number boards up to 2 x 2, 1 x 3"},
             {generate("2", "3", "2", "easy"), "rooms of at most 2 cells can only number boards up to 2 x 2, 1 x 3"},
             {generate("1", "1", "9", "medium"), "every puzzle of 1 x 1 is easy"},
             {generate("2", "1", "9", "expert"), "every puzzle of 2 x 1 is easy"},
             {{"generate", "--rows", "2", "--cols", "2", "-o", ""}, "-o needs a file name, not an empty one"},
             {{"check", ""}, "a file name on the command line is empty"},
         }) {
        err.str("");
        EXPECT_EQ(Run(c.args), ExitUsage) << c.says;
        EXPECT_EQ(err.str().rfind(std::string("quorvantile-tool: ") + c.says, 0), 0u) << err.str();
    }
    // The largest boards that the refusals above still allow, and a line of three at level easy:
    // the limits must not shut out a size that works.
    for (const auto& args : {generate("1", "1", "1", "easy"), generate("3", "1", "2", "easy"),
                             generate("2", "2", "2", "easy"), generate("1", "3", "9", "easy")}) {
        out.str("");
        EXPECT_EQ(Run(args), ExitOk) << args[2] << " x " << args[4] << ", " << args[6] << ": " << err.str();
        // The printed puzzle is saved and solved in turn; out holds nothing else, being emptied
        // before generate.
        EXPECT_EQ(Run({"solve", Write("Small.txt", out.str())}), ExitOk) << out.str();
    }
}

// A name with a control byte or a tab reads the same in a line of fields as
// in a message, and stays one field.
TEST_F(ToolTest, ReportsPrintFileNamesAsMessagesDo)
{
    // The name holds a real escape byte and a real tab; shown spells them as \x1B and \x09.
    const std::string example = Write("Ex\x1b[31m\tample.txt", Example);
    const std::string shown = Path("Ex\\x1B[31m\\x09ample.txt");
    const std::string missing = Path("Mis\x1bsing.txt");
    // Four runs write to one out, which is read as a whole below: two lines from each tsv run and
    // one from each text run.
    EXPECT_EQ(Run({"check", "--format", "tsv", example, missing}), ExitError);
    EXPECT_EQ(Run({"solve", "--format", "tsv", example, missing}), ExitError);
    EXPECT_EQ(Run({"check", example}), ExitOk);
    EXPECT_EQ(Run({"grade", example}), ExitError);
    std::istringstream lines(out.str());
    std::vector<std::string> names;
    for (std::string line; std::getline(lines, line);) {
        // A name ends at the tab in tsv and at the colon in text; a raw tab inside it would cut it
        // short here.
        names.push_back(line.substr(0, line.find_first_of("\t:")));
        if (line.find("\terror\t") != std::string::npos) {
            EXPECT_NE(line.find("cannot open " + names.back() + ": not found"), std::string::npos) << line;
        }
    }
    const std::string missingShown = Path("Mis\\x1Bsing.txt");
    EXPECT_EQ(names, (std::vector<std::string>{shown, missingShown, shown, missingShown, shown, shown}));
}

TEST_F(ToolTest, EveryMessageOfEveryCommandNamesTheFile)
{
    // Opening a FIFO for reading normally waits until something opens it for writing, so a tool
    // that just opened it would hang here.
    const std::string fifo = Path("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const std::string bad = Write("Bad.txt", "   3   4\r\n+---+---+\r\n|  F|   |\r\n");
    const std::string missing = Path("Missing.txt");
    for (const std::string command : {"check", "solve", "render"}) {
        for (const auto& [path, says] : {std::pair{fifo, ": it is a FIFO, not a regular file"},
                                         std::pair{bad, ": line 3: \"F\" at position 4 is no cell value"},
                                         std::pair{missing, ": not found"}}) {
            err.str("");
            std::vector<std::string> args{command, path};
            // render without -o is a usage error, which would hide the one about the file.
            if (command == "render")
                args.insert(args.end(), {"-o", Path("out.png")});
            EXPECT_EQ(Run(args), ExitError) << command << " " << path;
            EXPECT_NE(err.str().find(path + says), std::string::npos) << command << ": " << err.str();
        }
    }
}

TEST_F(ToolTest, OutputGoesThroughLinksAndNeverOverAReadOnlyFile)
{
    const std::string example = Write("Example.txt", Example);
    std::filesystem::create_directory(Path("real"));
    // The links point to files that do not exist yet; the commands must create the targets.
    for (const char* name : {"game.txt", "board.png"})
        std::filesystem::create_symlink(Path(std::string("real/") + name), Path(name));
    // With several solutions solve still writes a game file, and its status tells that the
    // solution is not the only one.
    EXPECT_EQ(Run({"solve", example, "-o", Path("game.txt")}), ExitSeveralSolutions) << err.str();
    EXPECT_EQ(Run({"render", example, "-o", Path("board.png")}), ExitOk) << err.str();
    for (const char* name : {"game.txt", "board.png"}) {
        // Putting a new file in the link's place would leave the target absent; both the link and
        // a filled target must be there.
        EXPECT_TRUE(std::filesystem::is_symlink(Path(name))) << name;
        EXPECT_GT(std::filesystem::file_size(Path(std::string("real/") + name)), 0u) << name;
    }

    const std::string kept = Write("kept.png", "old");
    // Replaces all permissions by read for the owner, so that even the owner has no right to
    // write.
    std::filesystem::permissions(kept, std::filesystem::perms::owner_read);
    err.str("");
    EXPECT_EQ(Run({"render", example, "-o", kept}), ExitError);
    EXPECT_EQ(err.str(), "quorvantile-tool: cannot save " + kept + ": it is read-only\n");
    EXPECT_EQ(Read(kept), "old");
}

}  // namespace
}  // namespace qv::test
