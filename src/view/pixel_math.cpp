/*
 * Throws the errors of the inline range checks, with the offending value in the message.
 */
#include "view/pixel_math.h"

#include "model/errors.h"

#include <string>

namespace qv {

void ThrowNotInt32(std::int64_t value)
{
    throw OverflowError(std::to_string(value) + " does not fit 32 bits");
}

void ThrowNotInt32(double value)
{
    throw OverflowError(std::to_string(value) + " does not round into 32 bits");
}

}  // namespace qv
