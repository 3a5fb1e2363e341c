/*
 * Reads the --format choice and builds the lines and fields of tab-separated reports.
 */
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
    for (std::size_t n = 0; n < fields.size(); ++n) {
        // A copy is changed, not the caller's field: a tab left inside would shift the later
        // columns and a line break would split the record. An empty field still gets its tab, so
        // the columns keep their places.
        std::string field = fields[n];
        std::ranges::replace_if(field, [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
        line += (n > 0 ? "\t" : "") + field;
    }
    return line + "\n";
}

std::string DescribeAll(const std::vector<Obstacle>& obstacles)
{
    std::string text;
    for (const Obstacle& obstacle : obstacles)
        text += (text.empty() ? "" : "; ") + Describe(obstacle);
    return text;
}

}  // namespace qv
