#include "files/best_time_records.h"

#include "disk/escaped_text.h"
#include "disk/locked_file.h"
#include "disk/regular_file.h"
#include "disk/safe_save.h"
#include "files/file_errors.h"
#include "files/puzzle_naming.h"
#include "files/puzzle_writer.h"
#include "files/text_fields.h"
#include "files/text_file.h"
#include "model/errors.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <limits>
#include <optional>

namespace qv {

namespace {

constexpr std::size_t NameWidth = 20;
constexpr std::size_t TimeWidth = 10;
constexpr std::size_t DateWidth = 20;
// Far more than any list of records that people keep, and a bound on what
// a hostile file can take.
constexpr std::size_t MaxRecordsFileBytes = std::size_t(64) << 20;
constexpr std::string_view RecordsLineEnd = "\r\n";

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

std::string_view TimeField(std::string_view line, std::string_view name)
{
    std::string_view field = line.substr(std::min(NameFieldWidth(name), line.size()), TimeWidth);
    field.remove_prefix(std::min(field.find_first_not_of(' '), field.size()));
    return field;
}

// Seconds as the program writes them: digits only, no sign, within 32
// bits; anything else makes the line unreadable.
std::optional<std::int32_t> RecordTime(std::string_view field)
{
    std::int32_t seconds = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), seconds);
    if (field.empty() || field.front() == '-' || error != std::errc() || end != field.data() + field.size())
        return std::nullopt;
    return seconds;
}

// Where the name's line is, or where it belongs.
struct RecordPlace {
    std::size_t Index = 0;
    bool Matched = false;
    std::optional<std::int32_t> Time;   // of a matched line that is readable
};

RecordPlace Locate(const std::vector<std::string>& records, std::string_view key)
{
    const std::size_t width = NameFieldWidth(key);
    const auto at = std::find_if(records.begin(), records.end(),
                                 [&](const std::string& line) { return std::string_view(line).substr(0, width) >= key; });
    RecordPlace place;
    place.Index = std::size_t(at - records.begin());
    place.Matched = at != records.end() && IsRecordOf(*at, key);
    if (place.Matched)
        place.Time = RecordTime(TimeField(*at, key));
    return place;
}

// Split only at CR LF, the line end the file is written with, so that a
// lone CR or LF inside another program's line stays in that line.
std::vector<std::string> SplitRecords(std::string_view text)
{
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find(RecordsLineEnd), text.size());
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(std::min(end + RecordsLineEnd.size(), text.size()));
    }
    return lines;
}

// Under the file's lock: the records as they are on disk (the list in
// memory for a new or empty file), changed by change, and written back when
// change says so or the file was empty. Returns the list as it now stands.
std::vector<std::string> UpdateRecords(const std::string& path, const std::vector<std::string>& inMemory,
                                       const std::function<bool(std::vector<std::string>&)>& change)
{
    const LockedFile file(path, LockedFile::Access::Update);
    const std::string content = file.Content(MaxRecordsFileBytes);
    std::vector<std::string> records = content.empty() ? inMemory : SplitRecords(content);
    const bool changed = change(records);
    if (changed || (content.empty() && !records.empty()))
        SaveFileContent(path, JoinLines(records));
    return records;
}

void SetRecordIndex(GameState& state, std::size_t index)
{
    if (index > std::numeric_limits<std::uint16_t>::max())
        throw TextLineError<RangeError>(TextOf::Records, index + 1,
                                        "records line " + std::to_string(index + 1) +
                                            " is beyond the 65536 lines a record index reaches");
    state.RecordIndex = std::uint16_t(index);
}

}  // namespace

std::string RecordKey(std::string_view name)
{
    std::string key(name);
    std::replace_if(key.begin(), key.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; }, ControlStandIn);
    return key;
}

std::string RecordLine(std::string_view name, std::int32_t seconds, std::string_view date)
{
    std::string line = LeftAligned(RecordKey(name), NameWidth) + RightAligned(seconds, TimeWidth);
    if (!date.empty())
        line += RightAligned(date, DateWidth);
    return line;
}

void SetPuzzleName(GameState& state, std::string_view path)
{
    state.PuzzleName = PuzzleNameFromPath(path);
    state.BestTime = NoRecordTime;
    FindRecord(state);
}

void FindRecord(GameState& state)
{
    const std::string key = RecordKey(state.PuzzleName);
    std::vector<std::string>& records = state.MemoRecord;
    const RecordPlace place = Locate(records, key);
    SetRecordIndex(state, place.Index);
    if (place.Time) {
        state.BestTime = *place.Time;
        return;
    }
    // An unreadable line of the name stays as it is; the placeholder before
    // it is found first from now on.
    records.insert(records.begin() + std::ptrdiff_t(place.Index), RecordLine(key, state.BestTime, ""));
    if (place.Matched)
        throw TextLineError<ConversionError>(TextOf::Records, place.Index + 1,
                                             "records line " + std::to_string(place.Index + 1) + ": " +
                                                 QuotedExcerpt(TimeField(records[place.Index + 1], key)) +
                                                 " is not a time in seconds");
}

void LoadRecords(GameState& state)
{
    const std::string path(RecordsFile);
    state.RecordsFileName = path;
    if (FileExists(path))
        state.MemoRecord = SplitRecords(LockedFile(path, LockedFile::Access::Read).Content(MaxRecordsFileBytes));
    else
        state.MemoRecord = UpdateRecords(path, state.MemoRecord, [](std::vector<std::string>&) { return false; });
}

void StoreBestTime(const Board& board, GameState& state, const Clock& clock)
{
    state.BestTime = state.ElapsedSeconds;
    if (state.RecordsFileName.empty())
        state.RecordsFileName = RecordsFile;
    const std::string key = RecordKey(state.PuzzleName);
    bool stored = false;
    std::size_t index = 0;
    state.MemoRecord = UpdateRecords(state.RecordsFileName, state.MemoRecord, [&](std::vector<std::string>& records) {
        const RecordPlace place = Locate(records, key);
        index = place.Index;
        if (place.Time && *place.Time <= state.ElapsedSeconds) {
            state.BestTime = *place.Time;
            return false;
        }
        const std::string line = RecordLine(key, state.ElapsedSeconds, clock.TodayShortDate());
        if (place.Time)
            records[index] = line;
        else
            records.insert(records.begin() + std::ptrdiff_t(index), line);
        stored = true;
        return true;
    });
    if (stored)
        WritePuzzleFile(board, state, AnswerFileName(state.PuzzleName), true);
    if (index <= std::numeric_limits<std::uint16_t>::max())
        state.RecordIndex = std::uint16_t(index);
}

}  // namespace qv
