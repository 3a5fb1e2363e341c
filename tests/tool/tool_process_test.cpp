/*
 * Starts the built tool as a child process to test what happens when its standard output is full,
 * closed or a pipe without a reader. Save, UniquePuzzle and NumberedBoard write the input files
 * into the test's own folder. RunProgram spawns the tool with a chosen descriptor as standard
 * output, waits for it and returns its exit status or signal with what it wrote to standard error.
 * The descriptors stay the test's to open and close.
 */
#include "files/puzzle_reader.h"
#include "files/puzzle_writer.h"
#include "files/text_file.h"
#include "solver/full_solution.h"
#include "solver/generator.h"
#include "solver/puzzle.h"
#include "tool/puzzle_file.h"
#include "tool/tool.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace qv::test {
namespace {

// The program as built, for what only a process shows: where its standard
// output goes and what becomes of it.
constexpr const char* ToolProgram = QV_TOOL_PROGRAM;

// Status -1 together with Signal 0 means that the program could not be started or waited for.
struct Ended {
    int Status = -1;   // the exit status, -1 when a signal ended it
    int Signal = 0;
    std::string Err;
};

class ToolProcessTest : public ::testing::Test {
protected:
    QTemporaryDir dir;

    std::string Path(const std::string& name) const { return dir.filePath(QString::fromStdString(name)).toStdString(); }

    std::string Save(const Puzzle& puzzle, const std::string& name) const
    {
        NullBoardObserver observer;
        auto board = std::make_unique<Board>(observer);
        WritePuzzle(puzzle, *board);
        GameState state;
        WritePuzzleFile(*board, state, Path(name), false);
        return Path(name);
    }

    // A puzzle with exactly one solution.
    std::string UniquePuzzle(int rows, int cols) const
    {
        NullBoardObserver observer;
        auto board = std::make_unique<Board>(observer);
        GeneratePuzzle({rows, cols, 7, 9}, *board);
        return Save(PuzzleOf(*board), "Unique.txt");
    }

    // Every cell given: solved at once, with a long solution to print.
    std::string NumberedBoard(int rows, int cols) const
    {
        Random random(1);
        // MakeFullSolution may give nothing. Each new try goes on with the same generator, so it
        // does not simply repeat the last one.
        std::optional<Puzzle> full;
        while (!full)
            full = MakeFullSolution(rows, cols, 9, random);
        return Save(*full, "Numbered.txt");
    }

    // Runs the program with `out` as its standard output (closed for -1),
    // SIGPIPE as a shell leaves it, and standard error kept.
    Ended RunProgram(std::vector<std::string> args, int out) const
    {
        args.insert(args.begin(), ToolProgram);
        // posix_spawn wants writable C strings closed by a null pointer. These point into args,
        // which must not change from here on.
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        const std::string errPath = Path("stderr.txt");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // dup2 leaves the copy without close-on-exec, so a descriptor opened with O_CLOEXEC still
        // reaches the child as its standard output.
        if (out < 0)
            posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
        else
            posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t defaults;
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGPIPE);
        // An ignored signal stays ignored in a new program, so a test runner that ignores SIGPIPE
        // would hide the signal from the tool. The set takes effect only with the flag below.
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
        pid_t child = 0;
        const int started = posix_spawn(&child, ToolProgram, &actions, &attributes, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
        Ended ended;
        int status = 0;
        if (started != 0 || ::waitpid(child, &status, 0) != child)
            return ended;
        if (WIFEXITED(status))
            ended.Status = WEXITSTATUS(status);
        else if (WIFSIGNALED(status))
            ended.Signal = WTERMSIG(status);
        // Read after the child has ended, so the text is complete; O_TRUNC above keeps out that of
        // an earlier run.
        std::ifstream in(errPath, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        ended.Err = text.str();
        return ended;
    }
};

TEST_F(ToolProcessTest, OutputThatCannotBeWrittenIsAnError)
{
    const std::string puzzle = UniquePuzzle(5, 5);
    // On Linux every write to /dev/full fails with ENOSPC, whose text is expected below.
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0);
    const int file = ::open(Path("out.txt").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(file, 0);
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"generate", "--rows", "5", "--cols", "5"},
             {"solve", puzzle},
             {"solve", puzzle, "-o", Path("Solved.txt")},
             {"solve", "--format", "tsv", puzzle},
             {"check", puzzle},
             {"check", "--format", "tsv", puzzle},
             {"grade", puzzle},
             {"--help"},
         }) {
        const std::string command = args.front() + " " + args.back();
        // First the same command with a file that can be written: only then do the failures below
        // show that the output is their cause.
        EXPECT_EQ(RunProgram(args, file).Status, ExitOk) << command;
        // -1 starts the tool with descriptor 1 closed, so writing to it gives EBADF.
        for (const auto& [out, says] : {std::pair{full, ": No space left on device\n"},
                                        std::pair{-1, ": Bad file descriptor\n"}}) {
            const Ended ended = RunProgram(args, out);
            EXPECT_EQ(ended.Status, ExitError) << command;
            EXPECT_EQ(ended.Err, std::string("quorvantile-tool: cannot write to standard output") + says) << command;
        }
    }
    ::close(full);
    ::close(file);
}

// The solution printed is longer than what standard output keeps back, so
// a reader that has gone shows itself before the end.
TEST_F(ToolProcessTest, SolutionFileIsCompleteWhenTheReaderOfStandardOutputHasGone)
{
    const std::string puzzle = NumberedBoard(64, 64);
    // The read end is closed before the program starts, and O_CLOEXEC keeps the child from
    // inheriting a copy of it, so the first write finds no reader.
    int ends[2];
    ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
    ::close(ends[0]);
    const Ended ended = RunProgram({"solve", puzzle, "-o", Path("Solved.txt")}, ends[1]);
    ::close(ends[1]);
    // Either the signal ends the program, or the write fails and is reported as an error.
    EXPECT_TRUE(ended.Signal == SIGPIPE || ended.Status == ExitError) << ended.Status << " " << ended.Err;

    // Wherever the printing broke off, the saved file must read back as a solved board.
    EXPECT_TRUE(ReadPuzzleFile(Path("Solved.txt")).Puzzle().IsSolved());
}

}  // namespace
}  // namespace qv::test
