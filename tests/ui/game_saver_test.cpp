/*
 * Checks that the saver leaves the last order on disk and hands a failed write back to the
 * receiver's thread. Saves and removals are only requested; destroying the saver is what
 * guarantees they are done, so the first test reads the file after the saver's scope has closed.
 * Errors arrive through the event loop, which the tests must run before they look at them.
 */
#include "ui/game_saver.h"

#include <QObject>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace qv::test {
namespace {

// No value means the file cannot be opened, which a removal should lead to; an empty file would
// give an empty string instead.
std::optional<std::string> Content(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(GameSaverTest, TheLastRequestIsOnDiskOnceTheSaverHasGone)
{
    // A text to save, or none for a removal.
    using Orders = std::vector<std::optional<std::string>>;
    struct Case {
        const char* what;
        Orders orders;
        std::optional<std::string> kept;
    };
    Orders burst;
    // n runs from 0 to 199, so "move 199" is the text that must remain.
    for (int n = 0; n < 200; ++n)
        burst.emplace_back("move " + std::to_string(n) + "\r\n");
    const std::vector<Case> cases{
        {"a burst of saves", burst, "move 199\r\n"},
        {"a save, then a removal", {"game\r\n", std::nullopt}, std::nullopt},
        {"a removal, then a save", {std::nullopt, "game\r\n"}, "game\r\n"},
        {"a removal of a game never kept", {std::nullopt}, std::nullopt},
    };
    for (const Case& c : cases) {
        QTemporaryDir folder;
        // The folder "own" does not exist yet: a save has to make it, and a removal has to do
        // without it.
        const std::string path = folder.filePath(QStringLiteral("own/game.txt")).toStdString();
        QObject receiver;
        int errors = 0;
        {
            // The receiver and the counter are declared outside this scope, so they are still
            // there for an error delivered after the saver has gone.
            GameSaver saver(receiver, path, [&](std::exception_ptr) { ++errors; });
            for (const auto& order : c.orders) {
                if (order)
                    saver.Save(*order);
                else
                    saver.Remove();
            }
        }
        EXPECT_EQ(Content(path), c.kept) << c.what;
        // Lets a queued error report run; counted before this, it could be missed.
        QTest::qWait(0);
        EXPECT_EQ(errors, 0) << c.what;
    }
}

TEST(GameSaverTest, AFailedWriteIsReportedOnTheReceiversThread)
{
    QTemporaryDir folder;
    // A regular file takes the folder's name, so no game.txt can be made below it.
    const std::string blocker = folder.filePath(QStringLiteral("own")).toStdString();
    std::ofstream(blocker) << "a file where the folder should be";
    QObject receiver;
    // Declared before the saver, and so destroyed after it, because the callback writes to it.
    std::vector<QThread*> threads;
    GameSaver saver(receiver, blocker + "/game.txt", [&](std::exception_ptr error) {
        threads.push_back(QThread::currentThread());
        EXPECT_THROW(std::rethrow_exception(error), std::exception);
    });
    saver.Save("game\r\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !threads.empty(); }, 3000));
    EXPECT_EQ(threads, std::vector<QThread*>{receiver.thread()});
    EXPECT_EQ(Content(blocker), "a file where the folder should be");
}

}  // namespace
}  // namespace qv::test
