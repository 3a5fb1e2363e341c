/*
 * Formats whole seconds as minutes and seconds for the clock panel and the title.
 */
#include "files/captions.h"

#include "files/text_fields.h"

namespace qv {

namespace {

std::string MinutesSeconds(std::int32_t seconds, std::size_t minutesWidth)
{
    // 754 seconds give 12 and 34, each padded to its field.
    return RightAligned(seconds / 60, minutesWidth) + "分" + RightAligned(seconds % 60, 2) + "秒";
}

}  // namespace

std::string ClockText(std::int32_t seconds)
{
    return MinutesSeconds(seconds, 4);
}

std::string TitleText(std::string_view puzzleName, std::int32_t bestTime)
{
    return "ソラネパズル　カルネド　　　" + std::string(puzzleName) + MinutesSeconds(bestTime, 10);
}

}  // namespace qv
