// libFuzzer target: the records reader and the store of a best time, which
// goes through the safe save. The first byte is the length of the puzzle
// name that follows (up to 31 bytes); the rest is the records file. After a
// store every line of the file but the name's own comes back as it was, and
// the name's line holds the new time; a file left alone holds a better one.

#include "disk/fuzz_folder.h"
#include "files/best_time_records.h"
#include "files/file_errors.h"
#include "files/puzzle_naming.h"
#include "model/board_fixture.h"
#include "model/errors.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using namespace qv;

class FixedClock : public Clock {
public:
    double Now() const override { return 0; }
    std::string TodayShortDate() const override { return "2026/12/16"; }
};

std::vector<std::string> CrLfLines(std::string_view text)
{
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find("\r\n"), text.size());
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 2, text.size()));
    }
    return lines;
}

std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// After equals before with the line at one place inserted or replaced.
bool OneLinePlaced(const std::vector<std::string>& before, const std::vector<std::string>& after,
                   const std::string& line)
{
    const auto [b, a] = std::mismatch(before.begin(), before.end(), after.begin(), after.end());
    if (a == after.end() || *a != line)
        return false;
    const bool inserted = std::equal(b, before.end(), a + 1, after.end());
    const bool replaced = b != before.end() && std::equal(b + 1, before.end(), a + 1, after.end());
    return inserted || replaced;
}

void StoreAndCheck(const std::string& path, const std::string& records)
{
    static NullBoardObserver observer;
    static const std::unique_ptr<Board> board = test::MakeExampleBoard(observer);
    static const FixedClock clock;
    std::ofstream(std::string(RecordsFile), std::ios::binary | std::ios::trunc) << records;
    GameState state;
    try {
        LoadRecords(state);
        SetPuzzleName(state, path);
    } catch (const ConversionError&) {
    } catch (const RangeError&) {
    }
    state.ElapsedSeconds = 5;
    try {
        StoreBestTime(*board, state, clock);
    } catch (const FileError&) {
        // An answer file name that the system refuses; the records are stored.
    }
    std::filesystem::remove(AnswerFileName(state.PuzzleName));

    const std::string after = FileText(std::string(RecordsFile));
    const std::string line = RecordLine(state.PuzzleName, 5, clock.TodayShortDate());
    if (after != records && !OneLinePlaced(CrLfLines(records), CrLfLines(after), line))
        std::abort();
    if (after == records && state.BestTime > 5)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t nameSize = std::min<std::size_t>(data[0] & 31, size - 1);
    const std::string path(reinterpret_cast<const char*>(data + 1), nameSize);
    const std::string records(reinterpret_cast<const char*>(data + 1 + nameSize), size - 1 - nameSize);
    test::InFuzzFolder("qv_records_fuzz", [&] { StoreAndCheck(path, records); });
    return 0;
}

