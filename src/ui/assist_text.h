#pragma once

#include "solver/check.h"
#include "solver/hint.h"

#include <QString>

namespace qv {

// One sentence or two on a hint and on a check; cells of a hint's steps are
// named on a board `cols` wide.
QString HintText(const Hint& hint, int cols);
QString CheckText(const CheckResult& result);

}  // namespace qv
