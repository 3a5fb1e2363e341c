#pragma once

namespace qv {

// Ties the running program to its installed menu entry and icon, for docks
// and task bars. Call once the application object exists.
void ApplyDesktopIdentity();

}  // namespace qv
