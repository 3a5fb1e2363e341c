/*
 * Tells whether no cell holds a mark, searching the whole array whatever the board's size.
 */
#include "model/pencil_marks.h"

#include <algorithm>

namespace qv {

bool PencilMarks::Empty() const
{
    return std::all_of(marks_.begin(), marks_.end(), [](NumberSet marks) { return marks.Empty(); });
}

}  // namespace qv
