#pragma once

#include "tool/command_line.h"

#include <optional>
#include <string>

namespace qv {

// The file that -o names, nullopt without -o. An empty name is a
// UsageError; one that a save could not reach is refused with the save's
// error at once, so that long work is not done for a result that cannot be
// kept.
std::optional<std::string> CheckedOutputFile(const CommandLine& line);

}  // namespace qv
