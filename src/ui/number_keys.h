#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace qv {

enum class EntryKind : std::uint8_t { Number, Mark };

// A number, or a pencil mark, for one cell; number 0 empties the cell.
struct KeyEntry {
    EntryKind Kind = EntryKind::Number;
    int Row = 0;
    int Col = 0;
    int Number = 0;

    bool operator==(const KeyEntry&) const = default;
};

// Turns digits typed over cells into entries. Only a room of ten or more
// cells takes 10..14: there a 1 waits for a second digit 0..4 on the same
// cell, so that 1 then 3 gives 13; anything else gives the 1 alone first.
class NumberKeys {
public:
    // How long the window lets a 1 wait before it enters it alone.
    static constexpr int WaitMilliseconds = 700;

    // The entries to make now, in order: a waiting 1 that this digit does
    // not continue, then this digit's own entry unless it is a 1 that waits.
    // A mark 0 is nothing.
    std::vector<KeyEntry> Digit(EntryKind kind, int row, int col, int roomCells, int digit);
    // Delete or Backspace: the cell is emptied. A 1 waiting on this cell is
    // taken back with it; one waiting on another cell is entered first.
    std::vector<KeyEntry> Erase(int row, int col);
    // Ends the wait: the waiting 1, if any.
    std::optional<KeyEntry> Flush();
    bool Waiting() const { return waiting_.has_value(); }

private:
    std::optional<KeyEntry> waiting_;
};

}  // namespace qv
