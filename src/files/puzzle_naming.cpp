#include "files/puzzle_naming.h"

namespace qv {

namespace {

// Names were always cut this way: 99 characters from the mark on, so an
// extremely long tail survives.
constexpr std::size_t CutLength = 99;

void CutAtFirst(std::string& name, char mark)
{
    const std::size_t at = name.find(mark);
    if (at != std::string::npos)
        name.erase(at, CutLength);
}

}  // namespace

std::string NewPuzzleName(std::size_t sizeIndex)
{
    return std::string(NewPuzzleStem).append(SizeSuffixes.at(sizeIndex));
}

std::string SavedGameFileName(std::string_view puzzleName)
{
    return std::string(puzzleName) + "_";
}

std::string AnswerFileName(std::string_view puzzleName)
{
    return std::string(puzzleName) + "_Kotae.txt";
}

std::string PuzzleNameFromPath(std::string_view path)
{
    const std::size_t slash = path.find_last_of("/\\");
    std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
    CutAtFirst(name, '_');
    CutAtFirst(name, '.');
    return name;
}

}  // namespace qv
