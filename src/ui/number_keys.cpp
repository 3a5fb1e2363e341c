/*
 * Holds back a 1 that may still become a two-digit number and turns other keys into entries. The
 * one state is waiting_: Digit sets it, and the next Digit, Erase or Flush clears it.
 */
#include "ui/number_keys.h"

namespace qv {

namespace {

constexpr int TwoDigitRoom = 10;
constexpr int LargestSecondDigit = 4;

}  // namespace

std::vector<KeyEntry> NumberKeys::Digit(EntryKind kind, int row, int col, int roomCells, int digit)
{
    std::vector<KeyEntry> entries;
    if (waiting_) {
        const KeyEntry first = *waiting_;
        waiting_.reset();
        if (first.Kind == kind && first.Row == row && first.Col == col && digit <= LargestSecondDigit) {
            entries.push_back({kind, row, col, 10 + digit});
            return entries;
        }
        // No return here, so the new digit still gets its own entry or wait: 1 then 7 on one cell
        // gives 1, then 7.
        entries.push_back(first);
    }
    const KeyEntry entry{kind, row, col, digit};
    if (digit == 1 && roomCells >= TwoDigitRoom)
        waiting_ = entry;
    else if (digit > 0 || kind == EntryKind::Number)
        entries.push_back(entry);
    return entries;
}

std::vector<KeyEntry> NumberKeys::Erase(int row, int col)
{
    std::vector<KeyEntry> entries;
    // Flush ends the wait in either case; a 1 for this same cell is dropped, since the erasure
    // would undo it at once.
    if (const std::optional<KeyEntry> first = Flush(); first && (first->Row != row || first->Col != col))
        entries.push_back(*first);
    entries.push_back({EntryKind::Number, row, col, 0});
    return entries;
}

std::optional<KeyEntry> NumberKeys::Flush()
{
    std::optional<KeyEntry> first = waiting_;
    waiting_.reset();
    return first;
}

}  // namespace qv
