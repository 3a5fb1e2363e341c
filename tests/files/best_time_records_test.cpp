/*
 * Checks the list of best times, lines of name, time and date kept in order of name. LoadRecords
 * brings the list from disk into a GameState, SetPuzzleName takes the puzzle's name from a path
 * and finds its line or inserts a placeholder, and StoreBestTime writes a better time to the
 * records file and then the answer file. The later tests make the list in memory differ from the
 * one on disk, through a failed open, a second window or threads, and expect no other puzzle's
 * line to be lost.
 */
#include "disk/file_error.h"
#include "files/best_time_records.h"
#include "files/file_errors.h"
#include "files/puzzle_reader.h"
#include "files/puzzle_writer.h"
#include "files/text_file.h"
#include "model/errors.h"
#include "model/board_fixture.h"
#include "scratch_directory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace qv::test {
namespace {

// A fixed day makes the stored lines predictable.
class FixedClock : public Clock {
public:
    double Now() const override { return 46372.5; }
    std::string TodayShortDate() const override { return "2026/12/16"; }
};

// Longer than the 20 columns a name is padded to, so it pushes the time and the date to the right.
const std::string LongName = "AVeryLongPuzzleNameOf30Letters";

TEST(FindRecordTest, FindsTheRecordOrInsertsAPlaceholderInOrder)
{
    struct Case {
        std::string name;
        std::size_t index;
        std::int32_t bestTime;
        bool inserted;
    };
    // In order of name, as the search expects. MemoRecord is a line without a time, yet it takes
    // its place in the order.
    const std::vector<std::string> records{
        RecordLine(LongName, 200, "2026/01/04"),
        RecordLine(LongName + "B", 400, "2026/01/03"),
        "MemoRecord",
        RecordLine("Quorvantile12", 300, "2026/01/02"),
        RecordLine("ZetaABCDEFGHIJKLMNOPQ", 500, "2026/01/05"),
    };
    // Many of the names begin another one, since a match must cover the whole name: Quorvantile1
    // is not Quorvantile12 and gets its own line before it, at index 3. The names of 20 and 21
    // letters lie at the edge of the padded field.
    const Case cases[] = {
        {"Quorvantile12", 3, 300, false},
        {"Quorvantile1", 3, NoRecordTime, true},
        {"Memo", 2, NoRecordTime, true},
        {"", 0, NoRecordTime, true},
        {"Zulu", 5, NoRecordTime, true},
        {LongName, 0, 200, false},
        {LongName + "B", 1, 400, false},
        {LongName.substr(0, 20), 0, NoRecordTime, true},
        {"ZetaABCDEFGHIJKLMNOPQ", 4, 500, false},
        {"ZetaABCDEFGHIJKLMNOP", 4, NoRecordTime, true},
    };
    for (const Case& c : cases) {
        GameState state;
        state.MemoRecord = records;
        state.PuzzleName = c.name;
        state.BestTime = NoRecordTime;
        FindRecord(state);
        EXPECT_EQ(state.RecordIndex, c.index) << c.name;
        EXPECT_EQ(state.BestTime, c.bestTime) << c.name;
        // A name that was found adds no line, a new one adds exactly one.
        ASSERT_EQ(state.MemoRecord.size(), records.size() + (c.inserted ? 1 : 0)) << c.name;
        if (c.inserted) {
            EXPECT_EQ(state.MemoRecord[c.index], RecordLine(c.name, NoRecordTime, "")) << c.name;
        }
    }
}

TEST(FindRecordTest, RecordLinesKeepTheirLayout)
{
    // The name is padded to 20 columns, the time stands at the right of the next 10 and the date
    // at the right of the last 20. An empty date adds nothing, not even blanks.
    EXPECT_EQ(RecordLine("Quorvantile1", 95, "2026/12/16"), "Quorvantile1                95          2026/12/16");
    EXPECT_EQ(RecordLine("", NoRecordTime, ""), std::string(20, ' ') + "   3600000");
    EXPECT_EQ(RecordLine(LongName, 7, "d"), LongName + "         7                   d");
}

TEST(FindRecordTest, AMatchingLineWithoutATimeIsAConversionError)
{
    GameState state;
    // A new GameState already lists a line of this name, which has no time to convert.
    state.PuzzleName = "MemoRecord";
    EXPECT_THROW(FindRecord(state), ConversionError);
}

class RecordsFileTest : public ::testing::Test {
protected:
    ScratchDirectory scratch;
    // Declared before board, which is built with it and so is destroyed first.
    RecordingObserver observer;
    std::unique_ptr<Board> board = MakeExampleBoard(observer);
    GameState state;
    FixedClock clock;

    // The order matters: the name is looked up in the list just loaded.
    void Open(const std::string& path)
    {
        LoadRecords(state);
        SetPuzzleName(state, path);
    }
    void Solve(std::int32_t seconds)
    {
        state.ElapsedSeconds = seconds;
        StoreBestTime(*board, state, clock);
    }
    static std::vector<std::string> RecordsOnDisk() { return LoadTextLines(std::string(RecordsFile)); }
    // The raw bytes show line ends, which a list of lines would hide.
    static std::string RawRecords()
    {
        std::ifstream in(std::string(RecordsFile), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void WriteRawRecords(const std::string& text)
    {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the test goes on.
        std::ofstream(std::string(RecordsFile), std::ios::binary) << text;
    }
};

TEST_F(RecordsFileTest, LoadingCreatesTheFileOrReplacesTheList)
{
    // Here the name comes before the load, so its placeholder is already in the list when the
    // missing file is created from it.
    SetPuzzleName(state, "Quorvantile001.txt");
    LoadRecords(state);
    const std::vector<std::string> created{"MemoRecord", RecordLine("Quorvantile001", NoRecordTime, "")};
    EXPECT_EQ(RecordsOnDisk(), created);
    EXPECT_EQ(state.RecordsFileName, "RecQuorvantile.txt");

    // The file exists by now, so this load takes the list from disk and drops what was in memory.
    state.MemoRecord = {"something else"};
    LoadRecords(state);
    EXPECT_EQ(state.MemoRecord, created);
}

TEST_F(RecordsFileTest, SetPuzzleNameLooksUpTheRecord)
{
    SaveTextLines(std::string(RecordsFile), {"MemoRecord", RecordLine("Quorvantile001", 125, "2026/01/02")});
    // The folder, a final underscore and the ending _Kotae are not part of the puzzle's name, so
    // all three share one record.
    for (const char* path : {"Quorvantile001.txt", "saves/Quorvantile001_.txt", "Quorvantile001_Kotae.txt"}) {
        Open(path);
        EXPECT_EQ(state.PuzzleName, "Quorvantile001") << path;
        EXPECT_EQ(state.BestTime, 125) << path;
        EXPECT_EQ(state.RecordIndex, 1) << path;
    }
}

TEST_F(RecordsFileTest, ANewBestReplacesOnlyThePuzzlesLineAndWritesTheAnswer)
{
    // Its name begins with the solved puzzle's, so a search for the beginning alone would
    // overwrite it.
    const std::string other = RecordLine("Quorvantile12", 300, "2026/01/02");
    SaveTextLines(std::string(RecordsFile), {"MemoRecord", other});
    Open("Quorvantile1.txt");
    board->AppMode = Mode::Play;
    board->PlaceNumber(1, 1, 1);
    state.UnsavedChanges = true;
    Solve(95);
    EXPECT_EQ(RecordsOnDisk(),
              (std::vector<std::string>{"MemoRecord", RecordLine("Quorvantile1", 95, "2026/12/16"), other}));
    EXPECT_EQ(LoadTextLines("Quorvantile1_Kotae.txt"), SplitLines(PuzzleText(*board, 95, true)));
    EXPECT_EQ(state.BestTime, 95);
    // The answer file now holds the board, so nothing is left unsaved.
    EXPECT_FALSE(state.UnsavedChanges);
}

TEST_F(RecordsFileTest, ALongNameIsFoundAgainAfterReopening)
{
    const std::string path = "puzzles/" + LongName + ".txt";
    Open(path);
    Solve(100);
    Open(path);
    EXPECT_EQ(state.BestTime, 100);
    EXPECT_EQ(RecordsOnDisk(), state.MemoRecord);
    // MemoRecord and the puzzle. A name cut to 20 letters on the way to disk would not be found
    // again, and the second open would add a third line.
    EXPECT_EQ(state.MemoRecord.size(), 2u);
}

TEST_F(RecordsFileTest, ABestTimeBeforeAnyOpenLoadsTheRecordsFirst)
{
    const std::string other = RecordLine("Older", 50, "2026/01/02");
    SaveTextLines(std::string(RecordsFile), {"MemoRecord", other});
    // No load has run, so the list in memory lacks the line of Older; writing that list as it
    // stands would erase it.
    SetPuzzleName(state, "QuorvantileH");
    Solve(70);
    EXPECT_EQ(RecordsOnDisk(),
              (std::vector<std::string>{"MemoRecord", other, RecordLine("QuorvantileH", 70, "2026/12/16")}));
    EXPECT_TRUE(std::filesystem::exists("QuorvantileH_Kotae.txt"));
}

TEST_F(RecordsFileTest, ABestTimeBeforeAnyOpenMustBeatTheRecordOnDisk)
{
    const std::vector<std::string> records{"MemoRecord", RecordLine("QuorvantileH", 50, "2026/01/02")};
    SaveTextLines(std::string(RecordsFile), records);
    SetPuzzleName(state, "QuorvantileH");
    Solve(70);
    // 70 seconds beat the empty record in memory but not the 50 on disk, so neither file is
    // written and the state takes over the 50.
    EXPECT_EQ(RecordsOnDisk(), records);
    EXPECT_EQ(state.BestTime, 50);
    EXPECT_FALSE(std::filesystem::exists("QuorvantileH_Kotae.txt"));
}

TEST_F(RecordsFileTest, ARecordsFileThatCannotBeSavedStopsBeforeTheAnswer)
{
    Open("Quorvantile1.txt");
    // The folder doesn't exist, so writing the records fails.
    state.RecordsFileName = "missing/RecQuorvantile.txt";
    state.UnsavedChanges = true;
    EXPECT_THROW(Solve(95), FileError);
    // The time is already taken over in memory when the write fails, while the board still counts
    // as unsaved because no answer was written.
    EXPECT_EQ(state.BestTime, 95);
    EXPECT_TRUE(state.UnsavedChanges);
    EXPECT_FALSE(std::filesystem::exists("Quorvantile1_Kotae.txt"));
}

TEST_F(RecordsFileTest, AFailedOpenLeavesNoIndexThatOverwritesAnotherPuzzle)
{
    const std::string alpha = RecordLine("Alpha", 100, "2026/01/01");
    const std::string gamma = RecordLine("Gamma", 300, "2026/01/03");
    SaveTextLines(std::string(RecordsFile), {alpha, gamma});
    Open("Beta_.txt");
    // The placeholder for Beta stands between the other two.
    ASSERT_EQ(state.RecordIndex, 1);
    // The open of an unreadable file loads the records before its reader fails.
    LoadRecords(state);
    // After the reload index 1 is Gamma's line, while the name is still Beta. Storing by the old
    // index would overwrite Gamma.
    EXPECT_THROW(ReadPuzzleText({"not a puzzle"}, true), RangeError);
    Solve(10);
    EXPECT_EQ(RecordsOnDisk(), (std::vector<std::string>{alpha, RecordLine("Beta", 10, "2026/12/16"), gamma}));
}

TEST_F(RecordsFileTest, AnUnreadableLineOfTheNameStaysAndTheRecordGoesBeforeIt)
{
    // Fills Delta up to the 20 columns of the name, so each of these lines is found as Delta's and
    // fails at its time.
    const std::string blanks(15, ' ');
    const struct {
        const char* what;
        std::string name;
        std::string line;
    } cases[] = {
        {"a negative time", "Delta", "Delta" + blanks + "       -50          2026/01/02"},
        {"a time beyond 32 bits", "Delta", "Delta" + blanks + "99999999999          2026/01/02"},
        {"a time out of its field", "Delta", "Delta" + blanks + "50                  2026/01/02"},
        {"no number", "Delta", "Delta" + blanks + "      fast"},
        {"the list's first line", "MemoRecord", "MemoRecord"},
    };
    const std::string alpha = RecordLine("Alpha", 100, "2026/01/01");
    const std::string zulu = RecordLine("Zulu", 300, "2026/01/03");
    for (const auto& c : cases) {
        SaveTextLines(std::string(RecordsFile), {alpha, c.line, zulu});
        LoadRecords(state);
        EXPECT_THROW(SetPuzzleName(state, c.name + ".txt"), ConversionError) << c.what;
        // From the second case on the state came in with the 10 of the case before, so this also
        // shows that a failed lookup leaves no old time behind.
        EXPECT_EQ(state.BestTime, NoRecordTime) << c.what;
        Solve(10);
        // The line that can't be read is kept, and the new one goes before it, where the next
        // lookup meets it first.
        EXPECT_EQ(RecordsOnDisk(),
                  (std::vector<std::string>{alpha, RecordLine(c.name, 10, "2026/12/16"), c.line, zulu}))
            << c.what;
        Open(c.name + ".txt");
        EXPECT_EQ(state.BestTime, 10) << c.what;
    }
}

TEST_F(RecordsFileTest, ControlCharactersOfANameNeverReachTheRecords)
{
    // The last name is given with its length, since a plain literal would end at the NUL.
    for (const std::string& name : std::vector<std::string>{"Line\nBreak", "Car\rriage", "Tab\tX", {"Nul\0X", 5}}) {
        state = GameState();
        std::filesystem::remove(RecordsFile);
        Open(name + ".txt");
        // The name itself keeps the control character; it is replaced just in the record's line.
        EXPECT_EQ(state.PuzzleName, name);
        Solve(10);
        std::string key = name;
        // Where char is signed, the bytes of UTF-8 letters are negative; without c >= 0 they would
        // count as control characters.
        std::replace_if(key.begin(), key.end(), [](char c) { return c >= 0 && c < ' '; }, ControlStandIn);
        std::vector<std::string> expected{"MemoRecord", RecordLine(key, 10, "2026/12/16")};
        // Car and Line sort before MemoRecord, Nul and Tab after it.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(RawRecords(), JoinLines(expected));
        // The lookup must replace the character in the same way, or the stored time would not be
        // found.
        Open(name + ".txt");
        EXPECT_EQ(state.BestTime, 10);
    }
}

TEST_F(RecordsFileTest, ARecordBeyondTheIndexRangeIsStillStoredInItsPlace)
{
    std::vector<std::string> records;
    // Starting at 100000 keeps all numbers six digits long, so the order of the text is the order
    // of the numbers.
    for (int n = 0; n < 70'000; ++n)
        records.push_back(RecordLine("A" + std::to_string(100'000 + n), 100, "2026/01/01"));
    SaveTextLines(std::string(RecordsFile), records);
    LoadRecords(state);
    // Zed belongs at index 70000, more than RecordIndex can hold. The store below still puts it
    // there, so it can't depend on that index.
    EXPECT_THROW(SetPuzzleName(state, "Zed.txt"), RangeError);
    Solve(10);
    records.push_back(RecordLine("Zed", 10, "2026/12/16"));
    EXPECT_EQ(RecordsOnDisk(), records);
}

TEST_F(RecordsFileTest, OtherLinesComeBackByteForByte)
{
    // Lone CRs and LFs, blanks at a line's end, bytes that are not UTF-8 and a last line without
    // an end would all change if the file were split and joined carelessly.
    const std::string before = "MemoRecord\r\nA lone\rCR  5\r\nA lone\nLF\r\n";
    const std::string after = "\xEF\xBB\xBF\xA0 odd   \r\n" + RecordLine("Zeta", 7, "x") + "\r\nno final line end";
    WriteRawRecords(before + after);
    Open("Middle.txt");
    Solve(10);
    // Two things are new: the record, placed before the line starting with EF, which sorts above M
    // as an unsigned byte, and the end of the last line.
    EXPECT_EQ(RawRecords(), before + RecordLine("Middle", 10, "2026/12/16") + "\r\n" + after + "\r\n");
}

TEST_F(RecordsFileTest, TwoWindowsKeepWhatTheOtherStored)
{
    // All three windows load before anyone stores, so none of them has the others' times in its
    // list.
    GameState other;
    LoadRecords(other);
    SetPuzzleName(other, "Two.txt");
    GameState late;
    LoadRecords(late);
    SetPuzzleName(late, "One.txt");
    Open("One.txt");

    Solve(50);
    other.ElapsedSeconds = 70;
    // This window's list knows nothing of the 50 seconds for One, so the store has to start from
    // the file and not from memory.
    StoreBestTime(*board, other, clock);
    EXPECT_EQ(RecordsOnDisk(), (std::vector<std::string>{"MemoRecord", RecordLine("One", 50, "2026/12/16"),
                                                         RecordLine("Two", 70, "2026/12/16")}));

    // A window that looked before the record was stored does not undo it.
    const std::string records = RawRecords();
    late.ElapsedSeconds = 60;
    StoreBestTime(*board, late, clock);
    // 60 would beat the empty record this window remembers, but the file already says 50, which
    // the window then takes over.
    EXPECT_EQ(RawRecords(), records);
    EXPECT_EQ(late.BestTime, 50);
}

TEST_F(RecordsFileTest, StoresAtTheSameTimeAreAllKept)
{
    SaveTextLines(std::string(RecordsFile), {"MemoRecord"});
    constexpr int Windows = 4;
    constexpr int PuzzlesEach = 10;
    std::vector<std::thread> windows;
    for (int w = 0; w < Windows; ++w) {
        windows.emplace_back([&, w] {
            GameState mine;
            LoadRecords(mine);
            for (int p = 0; p < PuzzlesEach; ++p) {
                // The name is set without a lookup, so BestTime is still the 10 of the puzzle
                // before. An equal time is no improvement, so the store must compare with this
                // puzzle's own record.
                mine.PuzzleName = "P" + std::to_string(w) + std::to_string(p);
                mine.ElapsedSeconds = 10;
                StoreBestTime(*board, mine, clock);
            }
        });
    }
    for (std::thread& t : windows)
        t.join();
    // The first line and 4 * 10 puzzles make 41. Two stores that read the same list and wrote it
    // one after the other would lose a line.
    EXPECT_EQ(RecordsOnDisk().size(), std::size_t(1 + Windows * PuzzlesEach));
}

}  // namespace
}  // namespace qv::test
