/*
 * Picks the command named by the first argument, runs it and turns its outcome into an exit
 * status. RunCommand passes the remaining arguments on and catches what the command throws, so
 * errors end as a message on err and a status. RunTool then has Delivered check that the output
 * really got out, which can turn any status into ExitError.
 */
#include "tool/tool.h"

#include "tool/command_line.h"

#include <cerrno>
#include <cstring>
#include <ostream>

namespace qv {

namespace {

const char* const Usage =
    "usage: quorvantile-tool COMMAND ...\n"
    "\n"
    "  check FILE... [--format tsv]           read puzzle, game or answer files and replay their moves\n"
    "  solve FILE [-o OUT] [--timeout S] [--format tsv]\n"
    "                                         find every solution (up to two) and prove uniqueness\n"
    "  generate --rows R --cols C [--seed S] [--max-room N] [--level L] [-o FILE]\n"
    "                                         make a puzzle with exactly one solution\n"
    "  grade FILE... [--format tsv]           tell how hard each puzzle with one solution is\n"
    "  explain FILE [--format tsv]            show the deductions that solve the puzzle, step by step\n"
    "  render FILE -o OUT.png|OUT.svg|OUT.pdf [--unit N] [--solution] [--colours paper|screen]\n"
    "                                         draw the board as the program shows it, or for print\n"
    "  book FILE... -o BOOK.pdf [--per-page N] [--paper a4|letter|b5] [--solutions]\n"
    "                                         lay puzzles out as a booklet for print\n"
    "\n"
    "quorvantile-tool COMMAND --help tells more about a command.\n";

int RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if (args.empty()) {
        err << Usage;
        return ExitUsage;
    }
    const std::string& command = args.front();
    // The command's own name is dropped: "solve a.txt" hands only "a.txt" to RunSolve.
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    try {
        if (command == "check")
            return RunCheck(rest, out, err);
        if (command == "solve")
            return RunSolve(rest, out, err);
        if (command == "generate")
            return RunGenerate(rest, out, err);
        if (command == "grade")
            return RunGrade(rest, out, err);
        if (command == "explain")
            return RunExplain(rest, out, err);
        if (command == "render")
            return RunRender(rest, out, err);
        if (command == "book")
            return RunBook(rest, out, err);
        if (command == "--help" || command == "-h" || command == "help") {
            out << Usage;
            return ExitOk;
        }
        // Thrown inside the try, so that an unknown command gets the same message, usage text and
        // status as a wrong option.
        throw UsageError("unknown command \"" + command + "\"");
    } catch (const UsageError& e) {
        // A mistake on the command line is answered with the usage text and status 2; the handler
        // below, for failures such as an unreadable file, prints the message alone and gives 1.
        err << "quorvantile-tool: " << e.what() << "\n" << Usage;
        return ExitUsage;
    } catch (const std::exception& e) {
        err << "quorvantile-tool: " << e.what() << "\n";
        return ExitError;
    }
}

// Output that never arrived (a full disk, a closed standard output) makes
// any outcome a failure, so that no script takes a cut result for a whole one.
int Delivered(int status, std::ostream& out, std::ostream& err)
{
    // Cleared so that a value left by some earlier call is not reported as the reason for this
    // failure.
    errno = 0;
    // Straight to the buffer, as a stream that failed before skips flush().
    if (out.rdbuf()->pubsync() == 0 && out.good())
        return status;
    // Copied at once, because writing to err may change errno. A stream that failed earlier can
    // leave it 0, and then the message names no reason.
    const int error = errno;
    err << "quorvantile-tool: cannot write to standard output" << (error != 0 ? ": " : "")
        << (error != 0 ? std::strerror(error) : "") << "\n";
    return ExitError;
}

}  // namespace

int RunTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    // As an argument, RunCommand has finished before Delivered begins, so the check covers
    // everything the command wrote, usage and help texts included.
    return Delivered(RunCommand(args, out, err), out, err);
}

}  // namespace qv
