/*
 * Splits arguments into files and options, and reads time limits from option values.
 * ParseCommandLine tells options by the two lists its caller passes; Has and Value then search the
 * stored pairs by name. SecondsOption builds on Value and asks TooLarge when a number does not fit
 * a double. Mistakes leave as UsageError.
 */
#include "tool/command_line.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

namespace qv {

bool CommandLine::Has(const std::string& name) const
{
    return std::any_of(Options.begin(), Options.end(), [&](const auto& option) { return option.first == name; });
}

// A flag is stored with an empty value, so it gives an empty string here; nullopt means the option
// is absent.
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
            // The next argument is taken whatever it looks like: -o --help stores --help as the
            // value of -o. Stepping i keeps it from being read again as an option or file.
            line.Options.emplace_back(arg, args[++i]);
        } else if (known(flags, arg)) {
            line.Options.emplace_back(arg, "");
        } else if (arg.size() > 1 && arg[0] == '-') {
            throw UsageError("unknown option " + arg);
        } else {
            line.Files.push_back(arg);
        }
    }
    if (std::ranges::any_of(line.Files, [](const std::string& name) { return name.empty(); }))
        throw UsageError("a file name on the command line is empty");
    return line;
}

namespace {

// Whether a decimal text that from_chars read whole but found out of range
// stands for a number too large rather than too small, told by the power of
// ten of its leading digit.
bool TooLarge(std::string_view text)
{
    const std::size_t mark = std::min(text.find_first_of("eE"), text.size());
    const std::string_view digits = text.substr(0, mark);
    const std::size_t point = std::min(digits.find('.'), digits.size());
    // A text of zeros would be in range, so there is a leading digit.
    const std::size_t lead = digits.find_first_of("123456789");
    // The power of ten of the leading digit: 1234 gives 3 and 0.001 gives -3.
    const auto power = lead < point ? static_cast<long long>(point - lead) - 1 : -static_cast<long long>(lead - point);
    if (mark == text.size())
        return power >= 0;
    // The text was read whole, so a digit follows the mark and front() has something to look at. A
    // plus sign must go because from_chars takes none.
    std::string_view exponent = text.substr(mark + 1);
    if (exponent.front() == '+')
        exponent.remove_prefix(1);
    long long shift = 0;
    // An exponent too long even for long long is decided by its sign alone.
    if (std::from_chars(exponent.data(), exponent.data() + exponent.size(), shift).ec != std::errc())
        return exponent.front() != '-';
    // 0.001e400 has power -3 and shift 400, and 400 >= 3 makes it too large; 123e-400 has power 2,
    // and -400 >= -2 fails, so it is too small.
    return shift >= -power;
}

}  // namespace

std::optional<double> SecondsOption(const CommandLine& line, const std::string& name)
{
    const std::optional<std::string> text = line.Value(name);
    if (!text)
        return std::nullopt;
    double seconds = 0;
    const char* const end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, seconds);
    // A minus sign is refused before the range test, or -1e-400 would pass as the smallest limit
    // and -1e400 as no limit.
    const bool whole = stop == end && !text->empty() && text->front() != '-';
    if (whole && error == std::errc::result_out_of_range)
        return TooLarge(*text) ? std::nullopt : std::optional(std::numeric_limits<double>::denorm_min());
    // Written so that a NaN is refused too.
    if (!whole || error != std::errc() || !(seconds > 0))
        throw UsageError(name + " takes a number of seconds above 0, not \"" + *text + "\"");
    if (std::isinf(seconds))
        return std::nullopt;
    return seconds;
}

}  // namespace qv
