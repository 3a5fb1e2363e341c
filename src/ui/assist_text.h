#pragma once

#include "solver/check.h"
#include "solver/hint.h"

#include <string>

namespace qv {

// One Japanese sentence or two on a hint and on a check.
std::string HintText(const Hint& hint);
std::string CheckText(const CheckResult& result);

}  // namespace qv
