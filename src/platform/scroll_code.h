#pragma once

namespace qv {

// What a scroll bar reports; the view acts only at the end of a scroll action.
enum class ScrollCode { Position, EndScroll };
inline constexpr ScrollCode scEndScroll = ScrollCode::EndScroll;

}  // namespace qv
