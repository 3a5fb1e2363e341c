// libFuzzer target: the puzzle text reader and the number conversions.
// The first byte chooses the radix, the digit count and whether the play
// log is read; the rest is the text. A read that fails must leave the board
// as it shows and the game state exactly as they were (the unit tests
// compare every stale array entry as well, too slow for thousands of runs).

#include "board_equality.h"
#include "files/kest_math.h"
#include "files/puzzle_reader.h"
#include "files/text_file.h"
#include "model/board_fixture.h"
#include "model/errors.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

using namespace qv;

// The example board in play with one move made.
std::unique_ptr<Board> StartingBoard(NullGameWindow& window)
{
    auto board = test::MakeExampleBoard(window);
    board->AppMode = Mode::Play;
    board->PlaceNumber(1, 1, 1);
    return board;
}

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

void Read(std::uint8_t control, std::string_view text)
{
    static NullGameWindow window;
    static const std::unique_ptr<Board> reference = StartingBoard(window);
    static std::unique_ptr<Board> board = StartingBoard(window);
    static const GameState startingState;

    GameState state;
    bool failed = false;
    try {
        ReadPuzzleText(*board, state, window, SplitLines(text), control & 1);
    } catch (const RangeError&) {
        failed = true;
    } catch (const OverflowError&) {
        failed = true;
    }
    if (!failed)
        board = StartingBoard(window);
    else if (!test::SameBoardInUse(*board, *reference) || !(state == startingState))
        std::abort();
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
