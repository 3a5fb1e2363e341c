#pragma once

#include "solver/check.h"
#include "solver/hint.h"

#include <QString>

namespace qv {

// One sentence or two on a hint and on a check.
QString HintText(const Hint& hint);
QString CheckText(const CheckResult& result);

}  // namespace qv
