#pragma once

#include "view/my_image3.h"

namespace qv {

// The class of the board's drawing surface.
class TMyImage : public TMyImage3 {
public:
    using TMyImage3::TMyImage3;
};

}  // namespace qv
