/*
 * Builds the message of a failed file action and keeps its parts as fields.
 */
#include "disk/file_error.h"

#include "disk/escaped_text.h"

#include <array>

namespace qv {

namespace {

std::string Verb(FileAction action)
{
    constexpr std::array<const char*, 4> verbs{"open", "read", "save", "create the folder"};
    // The enumerator is the index, so the table must keep FileAction's order: Save is 2, "save".
    return verbs[std::size_t(action)];
}

}  // namespace

FileError::FileError(FileAction action, const std::string& path, const std::string& why, int code)
    : std::runtime_error("cannot " + Verb(action) + " " + PrintablePath(path) + ": " + why),
      Action(action),
      Path(path),
      Code(code)
{
}

}  // namespace qv
