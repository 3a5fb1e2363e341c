#pragma once

#include "solver/obstacles.h"
#include "tool/command_line.h"

#include <string>
#include <vector>

namespace qv {

// How a command reports on its files: lines for people, or one line of
// tab-separated fields per file for batch work.
enum class ReportFormat { Text, Tsv };

// From --format text|tsv, text when absent; a UsageError for another name.
ReportFormat FormatFrom(const CommandLine& line);

// Fields joined by tabs; tabs and line breaks inside a field become blanks.
std::string TsvLine(const std::vector<std::string>& fields);

// The obstacles as one field, parted by "; ".
std::string DescribeAll(const std::vector<Obstacle>& obstacles);

}  // namespace qv
