/*
 * Follows puzzle text from bytes to lines to the reader's error messages. SplitLines is tried on
 * strings alone, LoadTextLines on files in a scratch directory, and ReadPuzzleText on damaged
 * copies of the example lines. The loader's size limit is also measured against the largest text
 * the writer can produce.
 */
#include "disk/file_error.h"
#include "files/puzzle_reader.h"
#include "files/puzzle_writer.h"
#include "files/text_file.h"
#include "model/errors.h"
#include "puzzle_lines.h"
#include "scratch_directory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

namespace qv::test {
namespace {

TEST(SplitLinesTest, EveryKindOfLineEndEndsOneLine)
{
    // Two carriage returns before a line feed are one line end, but without the line feed they are
    // two, with an empty line between. A line end at the close of the text adds no empty line, and
    // empty text has no lines.
    const struct {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\r\nb\r\r\n", {"a", "b"}},
        {"a\r\rb", {"a", "", "b"}},
        {"a\n\nb", {"a", "", "b"}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitLines(c.text), c.lines) << c.text;
}

class LoadTextLinesTest : public ::testing::Test {
protected:
    ScratchDirectory scratch;

    static void Write(const std::string& path, const std::string& bytes)
    {
        // Binary mode keeps the carriage returns as given. The temporary stream closes at the end
        // of the statement, so the file is complete before a test reads it.
        std::ofstream(path, std::ios::binary) << bytes;
    }
};

TEST_F(LoadTextLinesTest, ReadsThroughAByteOrderMarkAndDoubledCarriageReturns)
{
    std::string doubled;
    for (const std::string& line : ExampleLines)
        doubled += line + "\r\r\n";
    Write("bom.txt", "\xEF\xBB\xBF" + WithLineEnds(ExampleLines));
    Write("doubled.txt", doubled);
    EXPECT_EQ(LoadTextLines("bom.txt"), ExampleLines);
    EXPECT_EQ(LoadTextLines("doubled.txt"), ExampleLines);
}

TEST_F(LoadTextLinesTest, ALargerFileThanAnyPuzzleIsRefusedBeforeItIsRead)
{
    NullBoardObserver observer;
    auto board = std::make_unique<Board>(observer);
    board->SetSize(MaxBoardSide, MaxBoardSide);
    board->ResetGrid();
    board->MoveCount = std::numeric_limits<decltype(board->MoveCount)>::max();
    std::fill(board->MoveLog.begin() + 1, board->MoveLog.end(), MoveEntry{MaxBoardSide, MaxBoardSide, 0, MaxNumber});
    // The size adds up from a header of 10 bytes, 255 grid lines of 257, a log header of 18 and
    // 65535 moves of 14, line ends included: 10 + 65535 + 18 + 917490 = 983053.
    const std::string largest = PuzzleText(*board, std::numeric_limits<std::int32_t>::max(), true);
    EXPECT_EQ(largest.size(), 983'053u);
    EXPECT_LT(largest.size() * 4, MaxPuzzleFileBytes);

    // The file must exist before it can be resized; resizing then puts it one byte over the limit
    // without writing that much here.
    Write("large.txt", "");
    std::filesystem::resize_file("large.txt", MaxPuzzleFileBytes + 1);
    try {
        LoadTextLines("large.txt");
        ADD_FAILURE() << "read";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), "cannot read large.txt: " + std::to_string(MaxPuzzleFileBytes + 1) +
                                             " bytes, more than the " + std::to_string(MaxPuzzleFileBytes) +
                                             " bytes such a file can have");
    }
}

// What the reader says of bad input quotes a little of it, escaped, and
// says what it expected.
TEST(ReaderMessageTest, QuotesLittleOfTheInputAndSaysWhatWasExpected)
{
    const auto replaced = [](std::size_t index, const std::string& line) {
        std::vector<std::string> lines = ExampleLines;
        lines[index] = line;
        return lines;
    };
    // A grid has 2 * 4 + 1 = 9 characters for 4 columns and 2 * 3 + 1 = 7 lines for 3 rows;
    // keeping seven lines with the header leaves one short. The NUL case passes its length, or the
    // string would end at the NUL. The byte order mark shows up escaped because these lines do not
    // pass through LoadTextLines.
    const struct {
        const char* what;
        std::vector<std::string> lines;
        std::string message;
    } cases[] = {
        {"a header without numbers", replaced(0, "\xEF\xBB\xBFrows"),
         "line 1: row count 0 is outside 1..127; expected the row and column counts as in \"  17  17\", found "
         "\"\\xEF\\xBB\\xBFrows\""},
        {"a short grid line", replaced(3, "| +-+-+"),
         "line 4: grid line of 7 characters, expected 9 for 4 columns: \"| +-+-+\""},
        {"a missing grid line", std::vector(ExampleLines.begin(), ExampleLines.begin() + 7),
         "line 8: grid line missing; the header announces 3 rows, drawn in 7 grid lines"},
        {"a NUL in a cell", replaced(2, std::string("|\0 2|   |", 9)),
         "line 3: \"\\x00\" at position 2 is no cell value; expected a blank, 0-9, A-E or another letter"},
        {"a header of a million digits", replaced(0, std::string(1'000'000, '9')),
         "line 1: \"" + std::string(32, '9') + "\"... does not fit 32 bits"},
    };
    for (const auto& c : cases) {
        try {
            ReadPuzzleText(c.lines, false);
            ADD_FAILURE() << c.what << ": read";
        } catch (const std::exception& e) {
            // Only the message is compared, so the handler takes any standard exception.
            EXPECT_EQ(std::string(e.what()), c.message) << c.what;
        }
    }
}

}  // namespace
}  // namespace qv::test
