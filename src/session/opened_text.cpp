/*
 * Turns pasted text or the built-in sample into lines, the puzzle read from them and a name,
 * without touching a running game.
 */
#include "session/opened_text.h"

#include "files/puzzle_naming.h"
#include "files/sample_puzzle.h"
#include "files/text_file.h"

#include <algorithm>
#include <utility>

namespace qv {

namespace {

std::string PastedPuzzleName(const PuzzleRead& read)
{
    // Rows and columns must both match; the position of the first match is the preset index, so
    // the third preset gives 2.
    const auto preset = std::ranges::find_if(SizePresets, [&](BoardSize size) {
        return size.Rows == read.Rows && size.Cols == read.Cols;
    });
    if (preset == SizePresets.end())
        return std::string(NewPuzzleStem);
    return NewPuzzleName(std::size_t(preset - SizePresets.begin()));
}

}  // namespace

OpenedText ReadPastedText(const std::string& text)
{
    std::vector<std::string> lines = PuzzleTextLines(text);
    PuzzleRead read = ReadPuzzleText(lines, true);
    std::string name = PastedPuzzleName(read);
    return {std::move(lines), std::move(read), std::move(name), false};
}

OpenedText SampleText()
{
    std::vector<std::string> lines(SamplePuzzleLines.begin(), SamplePuzzleLines.end());
    PuzzleRead read = ReadPuzzleText(lines, false);
    // The empty name is what GameSession::NameResumed takes for the sample.
    return {std::move(lines), std::move(read), {}, false};
}

}  // namespace qv
