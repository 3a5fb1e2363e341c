#include "tool/report_format.h"

#include <algorithm>

namespace qv {

ReportFormat FormatFrom(const CommandLine& line)
{
    const std::optional<std::string> name = line.Value("--format");
    if (!name || *name == "text")
        return ReportFormat::Text;
    if (*name == "tsv")
        return ReportFormat::Tsv;
    throw UsageError("--format takes text or tsv, not \"" + *name + "\"");
}

std::string TsvLine(const std::vector<std::string>& fields)
{
    std::string line;
    for (const std::string& field : fields) {
        if (!line.empty() || &field != &fields.front())
            line += '\t';
        std::string clean = field;
        std::ranges::replace_if(clean, [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
        line += clean;
    }
    return line + "\n";
}

}  // namespace qv
