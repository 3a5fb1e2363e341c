/*
 * Defines mouse buttons and held-key flags; a flag's position becomes its bit in TShiftState.
 */
#pragma once

#include "platform/small_set.h"

#include <cstdint>

namespace qv {

enum TMouseButton : std::uint8_t { mbLeft, mbRight, mbMiddle };

enum TShiftFlag : std::uint8_t { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle };
using TShiftState = SmallSet<TShiftFlag>;

}  // namespace qv
