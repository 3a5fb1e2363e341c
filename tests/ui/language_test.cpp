/*
 * Runs the window in English and in Japanese and compares its captions, messages, help and title,
 * as well as the texts Qt supplies itself. The fixture template puts a language in force before
 * the window is built, and its helpers return texts that the tests for each language compare with
 * their own wording. Menus and dialogs that block are read by a timer callback queued before they
 * open. Two plain tests cover how the language is chosen and that it is given back.
 */
#include "form_fixture.h"

#include "platform/boxes.h"
#include "ui/sentence_words.h"
#include "ui/tips_overlay.h"
#include "ui/window_language.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBlock>
#include <QTimer>

#include <tuple>

namespace qv::test {
namespace {

// The window with the translations a system of the given language gets;
// the language is given here, never taken from the machine.
template <QLocale::Language Language>
class LanguageTest : public FormTest {
protected:
    // Built with the fixture, before SetUp makes the window, so the captions are made in this
    // language; TearDown destroys the window before this member goes.
    WindowLanguage language{QLocale(Language)};

    // Lines count from 1 here and blocks from 0 in Qt, so HelpLine(2) reads block 1. A line past
    // the end gives an empty text.
    QString HelpLine(int line) const { return form->MemoSetsumei->document()->findBlockByNumber(line - 1).text(); }

    // The items of the scroll bar's own menu, as Qt words them.
    QStringList ScrollBarMenu()
    {
        QStringList items;
        // Queued first, because the scroll bar runs its menu in a loop of its own and sendEvent
        // returns only when the menu is closed. If no menu opens, the list stays empty and the
        // caller's check fails.
        QTimer::singleShot(0, [&items] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr)
                return;
            for (const QAction* action : menu->actions())
                items << action->text();
            menu->close();
        });
        TScrollBar* bar = form->ScrollBarYoko;
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), bar->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(bar, &event);
        return items;
    }

    // The real save dialog, told to save over an existing file: the
    // question Qt asks then, answered No, and the dialog's own save button.
    std::pair<QString, QString> OverwriteQuestion()
    {
        // The file has to exist, or the dialog would save without asking.
        WriteFile(Path("Existing.txt"), "old");
        QString question;
        QString saveButton;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr)
                return;
            QPushButton* save = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save);
            saveButton = save->text();
            // Queued before the click on save: the click opens the question in a further loop and
            // does not return until it is answered. This callback runs in that loop, reads the
            // text and answers.
            QTimer::singleShot(0, [&question] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    question = box->text();
                    box->done(QMessageBox::No);
                }
            });
            dialog->selectFile(Path("Existing.txt"));
            save->click();
            // After a No the file dialog stays open; rejecting it ends the outer loop, so that
            // SaveFile returns.
            dialog->reject();
        });
        // The real boxes, not the scripted ones of the fixture, since Qt's own wording is what is
        // tested. The call blocks until the callbacks are through, so both strings are filled when
        // it returns.
        QtBoxes(form.get()).SaveFile({QStringLiteral("txt"), QStringLiteral("Existing.txt"), dir.path(), {}, 1});
        return {question, saveButton};
    }

    // Each mode's short help of its aids as it shows on a 1280 x 800 screen:
    // whole, within the board.
    std::pair<QString, QString> AidHelpsAsShown()
    {
        form->showNormal();
        form->resize(1280, 720);
        // Lets the layout take up the new size before any geometry is read.
        QApplication::processEvents();
        QStringList texts;
        for (const auto& [mode, button, tips] : {std::tuple{0, form->ButtonTipsMondai, form->TipsMondai},
                                                 std::tuple{1, form->ButtonTipsHojo, form->TipsHojo}}) {
            // The mode comes first, as each help button is clicked in the mode it is paired with.
            ChooseMenu(mode);
            QApplication::processEvents();
            Click(button);
            EXPECT_TRUE(tips->isVisible()) << mode;
            EXPECT_TRUE(form->PanelImage->rect().contains(tips->geometry())) << mode;
            // The height the text needs at its present width must not exceed the height it has;
            // otherwise its last lines would be hidden.
            EXPECT_LE(tips->heightForWidth(tips->width()), tips->height()) << mode << ": nothing cut off";
            texts << tips->text();
        }
        // In the order of the loop: composing is mode 0, solving mode 1.
        return {texts[0], texts[1]};
    }

    // A puzzle named with the window's own words: the program's name,
    // minutes and seconds.
    const std::string wordyName = "ソラネパズル　カルネド　　　朝の5分 3秒";

    // The title once that puzzle is open for solving; it has no best time yet.
    std::string TitleOfWordyPuzzle()
    {
        const QString path = dir.filePath(QString::fromStdString(wordyName + ".txt"));
        // The file is an ordinary puzzle; only its name is unusual.
        WriteFile(path, ExamplePuzzle);
        ChooseMenu(1);
        boxes->fileAnswers.push_back(path);
        Click(form->ButtonOpenAll);
        return form->windowTitle().toStdString();
    }

    // Close with unsaved changes, answered Cancel, and an open of a file
    // that is not there: the question and the error as the window words them.
    std::pair<QString, QString> CloseQuestionAndOpenError()
    {
        ChangeComposedBoard();
        // The No keeps the window open, so the helper can go on to the failing open.
        boxes->confirmAnswers = {false};
        Click(form->ButtonClose);
        ChooseMenu(1);
        // The change is still unsaved, so a question stands before the open too; Yes lets it reach
        // the missing file.
        boxes->confirmAnswers = {true};
        boxes->fileAnswers.push_back(Path("Missing.txt"));
        Click(form->ButtonOpenAll);
        // The close asked first, so its question is at the front. Both texts are copied before the
        // log is cleared, which the teardown needs.
        const std::pair<QString, QString> texts{log.confirmations.front(), log.errors.front()};
        log.errors.clear();
        return texts;
    }
};

using EnglishWindowTest = LanguageTest<QLocale::English>;
using JapaneseWindowTest = LanguageTest<QLocale::Japanese>;

TEST(WindowLanguageTest, EnglishOnlyWhereTheUsersFirstLanguageIsEnglish)
{
    // The territory does not matter, only the language: British English counts as English. The C
    // locale does not, though its texts look English.
    EXPECT_TRUE(WindowLanguage::IsEnglish(QLocale(QLocale::English, QLocale::UnitedKingdom)));
    EXPECT_FALSE(WindowLanguage::IsEnglish(QLocale(QLocale::Japanese)));
    EXPECT_FALSE(WindowLanguage::IsEnglish(QLocale(QLocale::German)));
    EXPECT_FALSE(WindowLanguage::IsEnglish(QLocale::c()));
}

TEST(WindowLanguageTest, SpeaksTheGivenLanguageOnlyForItsLife)
{
    struct Case {
        QLocale::Language language;
        bool english;
    };
    // A default QLocale is a copy of the application's default locale at this moment, kept to
    // compare with once each language has gone.
    const QLocale before;
    for (const Case& c : {Case{QLocale::English, true}, Case{QLocale::Japanese, false}, Case{QLocale::German, false}}) {
        const std::string name = QLocale::languageToString(c.language).toStdString();
        {
            // The inner scope ends this object's life before the locale is compared. German shows
            // that a language which is neither of the two gets the Japanese window.
            const WindowLanguage speaking{QLocale(c.language)};
            EXPECT_EQ(WindowLanguage::SpeaksEnglish(), c.english) << name;
        }
        EXPECT_EQ(QLocale(), before) << name;
    }
}

TEST_F(EnglishWindowTest, CaptionsMessagesAndQtsOwnTextsAreEnglish)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Quorvantile"));
    EXPECT_EQ(form->RadioGroupMenu->title(), QStringLiteral("Choose"));
    EXPECT_EQ(form->ButtonUndo->text(), QStringLiteral("Undo"));
    EXPECT_EQ(form->ButtonFit->text(), QStringLiteral("Show all"));
    EXPECT_EQ(form->ButtonRedo->text(), QStringLiteral("Redo"));
    EXPECT_EQ(form->ButtonGenerate->text(), QStringLiteral("Generate"));
    // Numbers in sentences follow the language as well: plain digits here, full-width ones in the
    // Japanese window.
    EXPECT_EQ(SentenceNumber(12), QStringLiteral("12"));
    EXPECT_EQ(form->PanelSetsumei->Caption(), QStringLiteral("Hold for help"));
    EXPECT_EQ(form->PanelTime->Caption(), QStringLiteral("   0m 0s"));
    EXPECT_EQ(form->MemoSetsumei->document()->blockCount(), 33);
    EXPECT_EQ(HelpLine(2), QStringLiteral("  Quorvantile"));
    EXPECT_EQ(HelpLine(24), QStringLiteral("  Moving the view"));

    const auto [question, error] = CloseQuestionAndOpenError();
    EXPECT_EQ(question, QStringLiteral("This is not saved. Quit anyway?"));
    EXPECT_EQ(error, QStringLiteral("Cannot open the file \"%1\".").arg(Path("Missing.txt")));

    // This text and the two of the save dialog come from Qt, not from the program.
    EXPECT_TRUE(ScrollBarMenu().contains(QStringLiteral("Left edge")));
    const auto [overwrite, save] = OverwriteQuestion();
    // Only the end is compared, because the sentence begins with the file's name.
    EXPECT_TRUE(overwrite.endsWith(QStringLiteral("already exists.\nDo you want to replace it?"))) << overwrite.toStdString();
    EXPECT_EQ(save, QStringLiteral("&Save"));
}

TEST_F(EnglishWindowTest, AidsAreToldInEnglish)
{
    EXPECT_EQ(form->LabelMaxRoom->text(), QStringLiteral("Max room"));
    // The opening words are enough to tell the language; the whole tip is printed if they differ.
    EXPECT_TRUE(form->ComboMaxRoom->toolTip().startsWith(QStringLiteral("The most cells"))) << form->ComboMaxRoom->toolTip().toStdString();
    EXPECT_TRUE(form->ButtonTipsHojo->toolTip().startsWith(QStringLiteral("How this panel"))) << form->ButtonTipsHojo->toolTip().toStdString();
    const auto [composing, solving] = AidHelpsAsShown();
    EXPECT_TRUE(composing.contains(QStringLiteral("Aids for composing"))) << composing.toStdString();
    EXPECT_TRUE(composing.contains(QStringLiteral("Max room:"))) << composing.toStdString();
    EXPECT_TRUE(solving.contains(QStringLiteral("Pencil marks:"))) << solving.toStdString();
}

TEST_F(JapaneseWindowTest, AidsAreToldInJapanese)
{
    EXPECT_EQ(form->LabelMaxRoom->text(), QStringLiteral("最大の部屋"));
    EXPECT_TRUE(form->ComboMaxRoom->toolTip().startsWith(QStringLiteral("自動作成する問題の部屋"))) << form->ComboMaxRoom->toolTip().toStdString();
    const auto [composing, solving] = AidHelpsAsShown();
    EXPECT_TRUE(composing.contains(QStringLiteral("問題編集の補助"))) << composing.toStdString();
    EXPECT_TRUE(composing.contains(QStringLiteral("最大の部屋："))) << composing.toStdString();
    EXPECT_TRUE(solving.contains(QStringLiteral("メモ：Shift+数字"))) << solving.toStdString();
}

TEST_F(EnglishWindowTest, TitleKeepsThePuzzlesNameAsGiven)
{
    // The name holds the program's Japanese title and "5分 3秒", words the window translates
    // elsewhere. They must stay as they are, while the title and time around them turn English.
    // The 60000 minutes stand where there is no best time.
    EXPECT_EQ(TitleOfWordyPuzzle(), "Quorvantile   " + wordyName + "     60000m 0s");
}

TEST_F(JapaneseWindowTest, TitleKeepsThePuzzlesNameAsGiven)
{
    // Here the program's title appears twice, once from the window and once from the file's name.
    EXPECT_EQ(TitleOfWordyPuzzle(), "ソラネパズル　カルネド　　　" + wordyName + "     60000分 0秒");
}

TEST_F(JapaneseWindowTest, JapaneseTextsStayAndQtSpeaksJapanese)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("ソラネパズル　カルネド"));
    EXPECT_EQ(form->RadioGroupMenu->title(), QStringLiteral("選んでください"));
    EXPECT_EQ(form->ButtonUndo->text(), QStringLiteral("一手戻る"));
    EXPECT_EQ(form->ButtonFit->text(), QStringLiteral("全体表示"));
    EXPECT_EQ(form->ButtonRedo->text(), QStringLiteral("やり直し"));
    EXPECT_EQ(form->ButtonGenerate->text(), QStringLiteral("自動作成"));
    EXPECT_EQ(SentenceNumber(12), QStringLiteral("１２"));
    EXPECT_EQ(form->PanelSetsumei->Caption(), QStringLiteral("説明を見る"));
    EXPECT_EQ(form->PanelTime->Caption(), QStringLiteral("   0分 0秒"));
    EXPECT_EQ(HelpLine(2), QStringLiteral("  ソラネパズル　カルネド"));
    EXPECT_EQ(HelpLine(24), QStringLiteral("  画面の操作"));

    const auto [question, error] = CloseQuestionAndOpenError();
    EXPECT_EQ(question, QStringLiteral("保存してませんが，終了しますか"));
    EXPECT_EQ(error, QStringLiteral("ファイル「%1」を開けません。").arg(Path("Missing.txt")));

    EXPECT_TRUE(ScrollBarMenu().contains(QStringLiteral("左端にスクロール")));
    const auto [overwrite, save] = OverwriteQuestion();
    EXPECT_TRUE(overwrite.endsWith(QStringLiteral("は既に存在します。\n置き換えますか?"))) << overwrite.toStdString();
    // Only checks that the button no longer has Qt's untranslated label, without fixing the
    // Japanese wording.
    EXPECT_NE(save, QStringLiteral("&Save"));
}

}  // namespace
}  // namespace qv::test
