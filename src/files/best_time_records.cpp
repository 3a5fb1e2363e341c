#include "files/best_time_records.h"

#include "files/captions.h"
#include "files/file_errors.h"
#include "files/puzzle_naming.h"
#include "files/puzzle_writer.h"
#include "files/text_fields.h"
#include "files/text_file.h"
#include "model/errors.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <limits>

namespace qv {

namespace {

constexpr std::size_t NameWidth = 20;
constexpr std::size_t TimeWidth = 10;
constexpr std::size_t DateWidth = 20;

// A name longer than its field pushes the time field to the right; the
// search and the match go by the widened field so that such a name is
// found again.
std::size_t NameFieldWidth(std::string_view name)
{
    return std::max(NameWidth, name.size());
}

// The line begins with the name, and the rest of the name field (at least
// the one character after a long name) is blank where the line has it.
bool IsRecordOf(std::string_view line, std::string_view name)
{
    if (!line.starts_with(name))
        return false;
    const std::size_t blanks = std::max<std::size_t>(NameWidth - std::min(NameWidth, name.size()), 1);
    const std::string_view rest = line.substr(name.size(), blanks);
    return rest.find_first_not_of(' ') == std::string_view::npos;
}

std::int32_t RecordTime(std::string_view line, std::string_view name, std::size_t index)
{
    std::string_view field = line.substr(std::min(NameFieldWidth(name), line.size()), TimeWidth);
    field.remove_prefix(std::min(field.find_first_not_of(' '), field.size()));
    std::int32_t seconds = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), seconds);
    if (field.empty() || error != std::errc() || end != field.data() + field.size())
        throw ConversionError("records line " + std::to_string(index + 1) + ": '" + std::string(field) +
                              "' is not a time in seconds");
    return seconds;
}

}  // namespace

std::string RecordLine(std::string_view name, std::int32_t seconds, std::string_view date)
{
    std::string line = LeftAligned(name, NameWidth) + RightAligned(seconds, TimeWidth);
    if (!date.empty())
        line += RightAligned(date, DateWidth);
    return line;
}

void SetPuzzleName(GameState& state, GameWindow& window, std::string_view path)
{
    state.PuzzleName = PuzzleNameFromPath(path);
    state.BestTime = NoRecordTime;
    FindRecord(state);
    window.SetTitle(TitleText(state.PuzzleName, state.BestTime));
}

void FindRecord(GameState& state)
{
    const std::string_view name = state.PuzzleName;
    std::vector<std::string>& records = state.MemoRecord;
    const std::size_t width = NameFieldWidth(name);
    const auto at = std::find_if(records.begin(), records.end(),
                                 [&](const std::string& line) { return std::string_view(line).substr(0, width) >= name; });
    const std::size_t index = std::size_t(at - records.begin());
    if (index > std::numeric_limits<std::uint16_t>::max())
        throw RangeError("records line " + std::to_string(index + 1) + " is beyond the 65536 lines a record index reaches");
    if (at != records.end() && IsRecordOf(*at, name))
        state.BestTime = RecordTime(*at, name, index);
    else
        records.insert(at, RecordLine(name, state.BestTime, ""));
    state.RecordIndex = std::uint16_t(index);
}

void LoadRecords(GameState& state)
{
    const std::string path(RecordsFile);
    state.RecordsFileName = path;
    std::error_code error;
    const bool exists = std::filesystem::exists(path, error);
    if (error)
        throw FileError("cannot open " + path + ": " + error.message());
    if (exists)
        state.MemoRecord = LoadTextLines(path);
    else
        SaveTextLines(path, state.MemoRecord);
}

void StoreBestTime(const Board& board, GameState& state, const Clock& clock)
{
    if (state.RecordsFileName.empty()) {
        LoadRecords(state);
        state.BestTime = NoRecordTime;
        FindRecord(state);
        if (state.ElapsedSeconds >= state.BestTime)
            return;
    }
    state.BestTime = state.ElapsedSeconds;
    state.MemoRecord.at(state.RecordIndex) = RecordLine(state.PuzzleName, state.BestTime, clock.TodayShortDate());
    SaveTextLines(state.RecordsFileName, state.MemoRecord);
    WritePuzzleFile(board, state, AnswerFileName(state.PuzzleName), true);
}

}  // namespace qv
