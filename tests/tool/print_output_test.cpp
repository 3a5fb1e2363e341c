/*
 * Runs the tool's render and book commands in the process and checks the SVG and PDF files they
 * write. Generated saves a puzzle to the test's own folder and keeps its board, so that Givens can
 * say which numbers a drawing must show. SVG files are read back through ReadSvg, PDF files
 * through the pdfinfo program, which must be installed. The out and err streams gather the text of
 * every Run in a test, so a test that compares one whole after several runs has to empty it first.
 */
#include "files/game_state.h"
#include "files/puzzle_writer.h"
#include "solver/generator.h"
#include "platform/svg_probe.h"
#include "tool/tool.h"
#include "tool_fixture.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace qv::test {
namespace {

constexpr const char* PaperGrey = "#595959";

class PrintOutputTest : public ToolFixture {
protected:
    // A puzzle with exactly one solution, saved; its board stays for comparing.
    std::string Generated(const std::string& name, int rows, int cols, std::uint32_t seed)
    {
        // Each call replaces the board, so Givens speaks of the puzzle generated last; the files
        // of earlier calls stay.
        board = std::make_unique<Board>(observer);
        GeneratePuzzle({rows, cols, seed, 9}, *board);
        GameState state;
        WritePuzzleFile(*board, state, Path(name), false);
        return Path(name);
    }

    // The given numbers as text, a given being a cell that is not Editable. A multiset, since a
    // number may be given in several cells and must then be drawn as often.
    std::multiset<std::string> Givens() const
    {
        std::multiset<std::string> givens;
        for (int r = 1; r <= board->RowCount; ++r)
            for (int c = 1; c <= board->ColCount; ++c)
                if (!board->Cell(r, c).Editable)
                    givens.insert(std::to_string(board->Cell(r, c).Number));
        return givens;
    }

    static SvgContent ReadSvgFile(const std::string& path)
    {
        QFile file(QString::fromStdString(path));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
        return ReadSvg(file.readAll());
    }

    // What pdfinfo says of the file: "Pages" and "Page size" among others.
    static std::map<std::string, std::string> PdfInfo(const std::string& path)
    {
        QProcess pdfinfo;
        pdfinfo.start("pdfinfo", {QString::fromStdString(path)});
        if (!pdfinfo.waitForFinished() || pdfinfo.exitCode() != 0) {
            ADD_FAILURE() << "pdfinfo (Debian poppler-utils) could not read " << path << ": "
                          << pdfinfo.readAllStandardError().toStdString() << pdfinfo.errorString().toStdString();
            // The empty map makes the caller's at() throw, which ends that test as failed too.
            return {};
        }
        std::map<std::string, std::string> info;
        for (const QString& line : QString::fromUtf8(pdfinfo.readAllStandardOutput()).split('\n')) {
            // Split at the first colon only, as a value may hold colons itself. A line without one
            // gives -1 and is skipped.
            const qsizetype colon = line.indexOf(':');
            if (colon > 0)
                info[line.left(colon).toStdString()] = line.mid(colon + 1).trimmed().toStdString();
        }
        return info;
    }

    // Declared before the board built on it, so it is destroyed after it.
    NullBoardObserver observer;
    std::unique_ptr<Board> board;
};

TEST_F(PrintOutputTest, SvgDrawsTheBoardAsLinesAndText)
{
    const std::string puzzle = Generated("Six.txt", 6, 6, 3);
    ASSERT_EQ(Run({"render", puzzle, "-o", Path("six.svg")}), ExitOk) << err.str();
    const SvgContent plain = ReadSvgFile(Path("six.svg"));
    EXPECT_FALSE(plain.Raster);
    // Without --solution only the givens are drawn; comparing multisets also finds one missing or
    // drawn twice.
    EXPECT_EQ(plain.Texts, Givens());
    // Print-friendly: nothing filled but the black of lines and givens.
    EXPECT_EQ(plain.Fills, std::set<std::string>{"#000000"});

    ASSERT_EQ(Run({"render", puzzle, "-o", Path("paper.svg"), "--solution"}), ExitOk) << err.str();
    EXPECT_EQ(ReadSvgFile(Path("paper.svg")).Fills, (std::set<std::string>{"#000000", PaperGrey}))
        << "the solution's numbers grey";

    ASSERT_EQ(Run({"render", puzzle, "-o", Path("solved.svg"), "--solution", "--colours", "screen"}), ExitOk)
        << err.str();
    const SvgContent solved = ReadSvgFile(Path("solved.svg"));
    EXPECT_EQ(solved.Texts.size(), 36u);
    // includes needs sorted ranges, which multisets are. It counts repeats, so each given must be
    // there as often as on the board.
    EXPECT_TRUE(std::ranges::includes(solved.Texts, Givens()));
    EXPECT_TRUE(solved.Fills.contains("#c0ffff")) << "the window's board colour";
    EXPECT_TRUE(solved.Fills.contains("#808000")) << "the window's olive around the board";
}

TEST_F(PrintOutputTest, PdfIsOnePageOfTheBoardAndItsMargin)
{
    const std::string puzzle = Generated("Wide.txt", 4, 9, 5);
    // The ending decides in any case; 10 points a half cell.
    ASSERT_EQ(Run({"render", puzzle, "-o", Path("wide.PDF"), "--unit", "10", "--solution"}), ExitOk) << err.str();
    const auto info = PdfInfo(Path("wide.PDF"));
    EXPECT_EQ(info.at("Pages"), "1");
    // A cell is two units wide and the margin one unit on each side: (2 * 9 + 2) * 10 = 200 by (2
    // * 4 + 2) * 10 = 100.
    EXPECT_EQ(info.at("Page size"), "200 x 100 pts");
    EXPECT_EQ(info.at("Title"), "Wide");
}

TEST_F(PrintOutputTest, BookletPutsSolutionsOnPagesAfterThePuzzles)
{
    std::vector<std::string> args{"book"};
    for (std::uint32_t seed = 1; seed <= 7; ++seed)
        args.push_back(Generated("P" + std::to_string(seed) + ".txt", 5 + int(seed % 3), 6, seed));
    // Seven puzzles at four a page fill one page and leave three for a second; their solutions
    // take two more below.
    args.insert(args.end(), {"-o", Path("book.pdf"), "--per-page", "4"});
    ASSERT_EQ(Run(args), ExitOk) << err.str();
    EXPECT_EQ(PdfInfo(Path("book.pdf")).at("Pages"), "2");

    args.push_back("--solutions");
    ASSERT_EQ(Run(args), ExitOk) << err.str();
    EXPECT_EQ(PdfInfo(Path("book.pdf")).at("Pages"), "4");
    // Searched for, not compared whole: out still holds the line of the first run.
    EXPECT_NE(out.str().find("written to " + Path("book.pdf") + ", 4 pages\n"), std::string::npos) << out.str();

    for (const auto& [paper, size] : {std::pair{"letter", "612 x 792 pts (letter)"},
                                      std::pair{"a4", "595 x 842 pts (A4)"},
                                      std::pair{"b5", "516 x 729 pts"}}) {
        // args[1] is the first puzzle's file, behind the command's name.
        ASSERT_EQ(Run({"book", args[1], "-o", Path("one.pdf"), "--paper", paper}), ExitOk) << err.str();
        EXPECT_EQ(PdfInfo(Path("one.pdf")).at("Page size"), size);
    }
}

TEST_F(PrintOutputTest, BookletRefusesEveryPuzzleWithoutOneSolutionAndWritesNothing)
{
    const std::string good = Generated("Good.txt", 5, 5, 1);
    const std::string several = Write("Several.txt", Example);
    const std::string none = Write("None.txt", NoSolution);
    // The refused puzzles stand around a good one: both must be named in one run, in the order
    // given, and the good one alone must not make a booklet.
    EXPECT_EQ(Run({"book", several, good, none, "-o", Path("book.pdf")}), ExitError);
    EXPECT_EQ(err.str(), several + ": more than one solution; a booklet takes only puzzles with exactly one solution\n" +
                             none + ": no solution; a booklet takes only puzzles with exactly one solution\n");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Path("book.pdf"))));
}

TEST_F(PrintOutputTest, WrittenFilesAreNamedAsMessagesNameThem)
{
    const std::string puzzle = Generated("Good.txt", 4, 4, 1);
    for (const std::string ending : {".png", ".svg", ".pdf"}) {
        out.str("");
        // The name holds a real escape byte; the message must spell it as the four characters \x1B
        // instead of sending it to the terminal.
        ASSERT_EQ(Run({"render", puzzle, "-o", Path("Out\x1b" + ending)}), ExitOk) << err.str();
        EXPECT_EQ(out.str(), "written to " + Path("Out\\x1B" + ending) + "\n");
    }
    out.str("");
    ASSERT_EQ(Run({"book", puzzle, "-o", Path("Book\x1b.pdf")}), ExitOk) << err.str();
    EXPECT_EQ(out.str(), "written to " + Path("Book\\x1B.pdf") + ", 1 page\n");
}

TEST_F(PrintOutputTest, MistakesAreNamedAndNothingIsWritten)
{
    const std::string puzzle = Generated("Good.txt", 4, 4, 1);
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* says;
    };
    for (const Case& c : std::vector<Case>{
             {{"render", puzzle, "-o", Path("x.png"), "--colours", "paper"}, ExitUsage, "--colours paper is for"},
             {{"render", puzzle, "-o", Path("x.svg"), "--colours", "grey"}, ExitUsage, "paper or screen, not \"grey\""},
             {{"book", "-o", Path("x.pdf")}, ExitUsage, "at least one puzzle file"},
             {{"book", puzzle}, ExitUsage, "needs -o BOOK.pdf"},
             {{"book", puzzle, "-o", Path("x.svg")}, ExitUsage, "needs -o BOOK.pdf"},
             {{"book", puzzle, "-o", Path("x.pdf"), "--per-page", "3"}, ExitUsage, "1, 2, 4 or 6, not \"3\""},
             {{"book", puzzle, "-o", Path("x.pdf"), "--paper", "a3"}, ExitUsage, "a4, letter or b5, not \"a3\""},
             {{"book", puzzle, "-o", Path("no/such/dir/x.pdf")}, ExitError, "folder was not found"},
             {{"book", puzzle, Path("Missing.txt"), "-o", Path("x.pdf")}, ExitError, "Missing.txt: not found"},
         }) {
        // Emptied for each case, or a message of an earlier one could satisfy the search.
        err.str("");
        EXPECT_EQ(Run(c.args), c.status) << c.says;
        EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
    }
    for (const char* name : {"x.png", "x.svg", "x.pdf"})
        EXPECT_FALSE(QFile::exists(QString::fromStdString(Path(name)))) << name;
    out.str("");
    EXPECT_EQ(Run({"book", "--help"}), ExitOk);
    // rfind from position 0 can only match at the start, so this asks whether the help begins with
    // that line.
    EXPECT_EQ(out.str().rfind("usage: quorvantile-tool book", 0), 0u) << out.str();
}

}  // namespace
}  // namespace qv::test
