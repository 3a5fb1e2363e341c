#include "tool/command_line.h"

#include <algorithm>

namespace qv {

bool CommandLine::Has(const std::string& name) const
{
    return std::any_of(Options.begin(), Options.end(), [&](const auto& option) { return option.first == name; });
}

std::optional<std::string> CommandLine::Value(const std::string& name) const
{
    const auto found = std::find_if(Options.begin(), Options.end(), [&](const auto& o) { return o.first == name; });
    if (found == Options.end())
        return std::nullopt;
    return found->second;
}

CommandLine ParseCommandLine(const std::vector<std::string>& args, const std::vector<std::string>& valued,
                             const std::vector<std::string>& flags)
{
    const auto known = [](const std::vector<std::string>& names, const std::string& arg) {
        return std::find(names.begin(), names.end(), arg) != names.end();
    };
    CommandLine line;
    bool filesOnly = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (filesOnly) {
            line.Files.push_back(arg);
        } else if (arg == "--") {
            filesOnly = true;
        } else if (known(valued, arg)) {
            if (i + 1 == args.size())
                throw UsageError(arg + " needs a value");
            if (line.Has(arg))
                throw UsageError(arg + " given twice");
            line.Options.emplace_back(arg, args[++i]);
        } else if (known(flags, arg)) {
            line.Options.emplace_back(arg, "");
        } else if (arg.size() > 1 && arg[0] == '-') {
            throw UsageError("unknown option " + arg);
        } else {
            line.Files.push_back(arg);
        }
    }
    return line;
}

}  // namespace qv
