/*
 * Checks how a puzzle's name is taken from a file path, and which names are proposed for new
 * puzzles and saved files.
 */
#include "files/puzzle_naming.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(PuzzleNamingTest, NameFromPath)
{
    struct Case {
        const char* path;
        const char* name;
    };
    // Folders go first, with either slash, so dots and underscores in them do no harm. The rest is
    // cut at its first dot or underscore: "A.B_C.txt" gives "A", and "_.txt" gives nothing.
    const Case cases[] = {
        {"Quorvantile001.txt", "Quorvantile001"},
        {"/home/me/Quorvantile001_.txt", "Quorvantile001"},
        {"C:\\puzzles\\Quorvantile001_Kotae.txt", "Quorvantile001"},
        {"A.B_C.txt", "A"},
        {"_.txt", ""},
        {".txt", ""},
        {"my_dir.v2/Quorvantile7.txt", "Quorvantile7"},
        {"a\\b_c/d", "d"},
        {"Quorvantile", "Quorvantile"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PuzzleNameFromPath(c.path), c.name) << c.path;
    // The cut takes 99 characters, so a longer tail stays.
    EXPECT_EQ(PuzzleNameFromPath("Q_" + std::string(98, 'x') + "tail.txt"), "Qtail");
}

TEST(PuzzleNamingTest, ProposedNames)
{
    EXPECT_EQ(NewPuzzleName(0), "Quorvantile");
    EXPECT_EQ(NewPuzzleName(2), "QuorvantileH");
    EXPECT_EQ(SavedGameFileName("Quorvantile001"), "Quorvantile001_");
    EXPECT_EQ(AnswerFileName("Quorvantile001"), "Quorvantile001_Kotae.txt");
}

}  // namespace
}  // namespace qv
