#include "tool/tool.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <stdexcept>

namespace qv {

namespace {

// Drawing needs the toolkit, whose libraries alone cost more start-up time
// than the other commands take; so this program leaves them out and hands
// the commands that draw to its sibling that has them, in place of itself.
int HandOver(const char* command, const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / RenderProgram;
    std::vector<std::string> words{RenderProgram, command};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    out.flush();
    err.flush();
    execv(program.c_str(), argv.data());
    throw std::runtime_error("cannot start " + program.string() + ": " + std::strerror(errno));
}

}  // namespace

int RunRender(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    return HandOver("render", args, out, err);
}

int RunBook(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    return HandOver("book", args, out, err);
}

}  // namespace qv
