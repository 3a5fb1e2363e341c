#pragma once

#include <charconv>
#include <concepts>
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

// The value of option `name` read whole as a number from low to high, nullopt
// when the option is absent; anything else is a UsageError "NAME takes WHAT,
// not "VALUE"".
template <typename Number>
std::optional<Number> NumberOption(const CommandLine& line, const std::string& name, Number low, Number high,
                                   const std::string& what)
{
    const std::optional<std::string> text = line.Value(name);
    if (!text)
        return std::nullopt;
    Number value{};
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // Written so that a NaN falls outside too.
    if (error != std::errc() || end != text->data() + text->size() || !(value >= low && value <= high))
        throw UsageError(name + " takes " + what + ", not \"" + *text + "\"");
    return value;
}

// The value of option `name` as a limit in seconds above 0; nullopt when the
// option is absent or the limit is infinite or too large for a number at all,
// which means no limit. A limit too small for a number is the smallest one.
// Anything else is a UsageError.
std::optional<double> SecondsOption(const CommandLine& line, const std::string& name);

template <std::integral Number>
std::optional<Number> WholeNumberOption(const CommandLine& line, const std::string& name, Number low, Number high)
{
    return NumberOption(line, name, low, high,
                        "a whole number from " + std::to_string(low) + " to " + std::to_string(high));
}

}  // namespace qv
