// libFuzzer target: the puzzle text reader and the number conversions.
// The first byte chooses the radix, the digit count and whether the play
// log is read; the rest is the text. What reads must lay on a board and
// replay there.

#include "files/kest_math.h"
#include "files/puzzle_reader.h"
#include "files/text_file.h"
#include "model/errors.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

using namespace qv;

void Convert(std::uint8_t control, std::string_view text)
{
    try {
        std::uint8_t errorPos = 0;
        const std::int32_t value = RadixToInt(text, control, errorPos);
        if (errorPos > text.size() || value < 0)
            std::abort();
    } catch (const RangeError&) {
    } catch (const OverflowError&) {
    }
    std::int32_t value = 0;
    std::memcpy(&value, text.data(), std::min(text.size(), sizeof value));
    try {
        const std::string hex = IntToHexText(value, control);
        const std::string tail = hex.substr(hex.size() - std::min<std::size_t>(hex.size(), 7));
        const std::uint32_t mask = (std::uint32_t(1) << (4 * tail.size())) - 1;
        if (hex.size() < control || std::uint32_t(HexToInt(tail)) != (std::uint32_t(value) & mask))
            std::abort();
    } catch (const OverflowError&) {
    }
}

// A text read is laid on a board in play and its log replayed there; the
// moves of the log lie on the board.
void Read(std::uint8_t control, std::string_view text)
{
    static NullBoardObserver observer;
    static const std::unique_ptr<Board> board = std::make_unique<Board>(observer);
    PuzzleRead read;
    try {
        read = ReadPuzzleText(SplitLines(text), control & 1);
    } catch (const RangeError&) {
        return;
    } catch (const OverflowError&) {
        return;
    }
    LayPuzzle(*board, read);
    if (!read.Log)
        return;
    if (std::ranges::any_of(read.Log->Moves, [&](const LoggedMove& move) {
            return move.Row < 1 || move.Row > read.Rows || move.Col < 1 || move.Col > read.Cols ||
                   move.Number > MaxNumber;
        }))
        std::abort();
    board->AppMode = Mode::Play;
    ReplayMoves(*board, *read.Log);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    Convert(data[0], text);
    Read(data[0], text);
    return 0;
}
