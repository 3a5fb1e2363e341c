/*
 * Checks the words the window uses for errors and the box that asks a question with three answers.
 * A table pairs a thrown exception with its Japanese and English sentence; the loop puts one
 * language in force at a time, throws, catches by the common base class and compares what
 * ErrorText says. The box test drives a real QMessageBox from inside the box's own event loop.
 */
#include "disk/file_error.h"
#include "files/file_errors.h"
#include "model/errors.h"
#include "platform/boxes.h"
#include "ui/error_text.h"
#include "ui/window_language.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <memory>

namespace qv::test {
namespace {

// One error and its sentence in each language. The error is a function that throws, so its
// concrete type is kept until the catch; the comparison sits in the catch block, so raise has to
// throw.
struct Case {
    std::function<void()> raise;
    QString japanese;
    QString english;
};

// Every kind of error the window may show, in both of its languages; no
// English detail of the files layer reaches the Japanese window.
TEST(ErrorTextTest, EveryKindIsSaidInTheWindowsLanguage)
{
    // The folder rows differ by errno: ENOTDIR and EACCES have sentences of their own, while EIO
    // gets a general one with its number, filled in from the macro so that the row does not depend
    // on the platform's value.
    const Case cases[] = {
        {[] { throw FileError(FileAction::MakeFolder, "/x/data", "in the way", ENOTDIR); },
         QStringLiteral("フォルダ「/x/data」を作れません：その名前のファイルがあります。"),
         QStringLiteral("Cannot create the folder \"/x/data\": something that is no folder has that name.")},
        {[] { throw FileError(FileAction::MakeFolder, "/x", "no permission", EACCES); },
         QStringLiteral("フォルダ「/x」を作れません：権限がありません。"),
         QStringLiteral("Cannot create the folder \"/x\": permission denied.")},
        {[] { throw FileError(FileAction::MakeFolder, "/x", "odd", EIO); },
         QStringLiteral("フォルダ「/x」を作れません：システムのエラー %1 です。").arg(EIO),
         QStringLiteral("Cannot create the folder \"/x\": system error %1.").arg(EIO)},
        {[] { throw TextLineError<ConversionError>(TextOf::GameInProgress, 7, "line 7"); },
         QStringLiteral("途中のゲームの 7 行目が読めません。"), QStringLiteral("Line 7 of the unfinished game cannot be read.")},
        {[] { throw TextLineError<ConversionError>(TextOf::PencilMarks, 3, "line 3"); },
         QStringLiteral("メモのファイルの 3 行目が読めません。"),
         QStringLiteral("Line 3 of the pencil marks file cannot be read.")},
        {[] { throw ConversionError("\"x\" is not a number"); },
         QStringLiteral("数として読めない値があり，続けられません。"),
         QStringLiteral("A value that should be a number is not one; the command stopped.")},
        {[] { throw RangeError("cell (0, 0) is outside the board"); },
         QStringLiteral("値が範囲を外れたので，続けられません。"),
         QStringLiteral("A value is out of range; the command stopped.")},
        {[] { throw OverflowError("1e99 does not fit 32 bits"); }, QStringLiteral("数が大きすぎて，続けられません。"),
         QStringLiteral("A number is too large; the command stopped.")},
        {[] { throw std::runtime_error("something else"); }, QStringLiteral("続けられない誤りが起きました。"),
         QStringLiteral("An error stopped the command.")},
    };
    for (const bool english : {false, true}) {
        // Has to live through the inner loop: ErrorText answers in the language in force when it
        // is called.
        const WindowLanguage language{QLocale(english ? QLocale::English : QLocale::Japanese)};
        for (const Case& c : cases) {
            try {
                c.raise();
            } catch (const std::exception& e) {
                EXPECT_EQ(ErrorText(e).toStdString(), (english ? c.english : c.japanese).toStdString()) << e.what();
            }
        }
    }
}

// The box answers as the button pressed; Esc loses nothing.
TEST(QtBoxesTest, AQuestionWithThreeAnswers)
{
    QWidget parent;
    QtBoxes boxes(&parent);
    const auto ask = [&boxes](std::function<void(QMessageBox&)> act) {
        // Queued before Ask, which does not return until the box is answered. If no message box is
        // on top, the cast gives null and act is not run.
        QTimer::singleShot(0, [act] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                act(*box);
        });
        return boxes.Ask(QStringLiteral("Resume?"), QStringLiteral("Yes"), QStringLiteral("Later"),
                         QStringLiteral("Discard"));
    };
    const auto press = [](const char* label) {
        return [label](QMessageBox& box) {
            // The button is found by its exact text, so a label given to press must be one of
            // those handed to Ask.
            for (QAbstractButton* button : box.buttons())
                if (button->text() == QString::fromUtf8(label))
                    button->click();
        };
    };
    EXPECT_EQ(ask(press("Yes")), Answer::Yes);
    EXPECT_EQ(ask(press("Later")), Answer::Later);
    EXPECT_EQ(ask(press("Discard")), Answer::Discard);
    // Esc, and the close after it, press none of the three buttons; both must come back as Later.
    EXPECT_EQ(ask([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }), Answer::Later);
    EXPECT_EQ(ask([](QMessageBox& box) { box.close(); }), Answer::Later);
}

}  // namespace
}  // namespace qv::test
