#pragma once

#include <QString>

#include <exception>

namespace qv {

// An error's message as the window shows it, in the window's language. The
// files layer words its errors in English for the tool; the window says
// what failed and on which file or line in its own words.
QString ErrorText(const std::exception& error);

}  // namespace qv
