#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace qv {

// A mistake on the command line; its text says what to type instead.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Arguments split into files and options; an option named in valued takes
// the next argument as its value and may be given once. Everything after
// "--" is a file.
struct CommandLine {
    std::vector<std::string> Files;
    std::vector<std::pair<std::string, std::string>> Options;

    bool Has(const std::string& name) const;
    std::optional<std::string> Value(const std::string& name) const;
};

CommandLine ParseCommandLine(const std::vector<std::string>& args, const std::vector<std::string>& valued,
                             const std::vector<std::string>& flags);

}  // namespace qv
