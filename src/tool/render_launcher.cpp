#include "tool/tool.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <stdexcept>

namespace qv {

// Drawing needs the toolkit, whose libraries alone cost more start-up time
// than the other commands take; so this program leaves them out and hands
// render to its sibling that has them, in place of itself.
int RunRender(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / RenderProgram;
    std::vector<std::string> words{RenderProgram, "render"};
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

}  // namespace qv
