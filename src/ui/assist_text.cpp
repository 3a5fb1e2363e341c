/*
 * Words the hints and answer checks that the player reads, in the window's language. HintText and
 * CheckText each pick a translatable message by the kind of result and fill in cells, numbers and
 * counts through the small helpers. Outcomes that break out of the switch share the message at the
 * end of the function.
 */
#include "ui/assist_text.h"

#include "solver/step_sentence.h"
#include "ui/sentence_words.h"
#include "ui/window_language.h"

#include <QStringList>

namespace qv {

namespace {

QString CellName(const Hint& hint)
{
    return AssistText(QT_TRANSLATE_NOOP("Assist", "%1行%2列")).arg(SentenceNumber(hint.Row), SentenceNumber(hint.Col));
}

QString Count(std::size_t n)
{
    return AssistText(QT_TRANSLATE_NOOP("Assist", "%1個")).arg(SentenceNumber(int(n)));
}

// The deciding step, after the hardest step that led to it, if any.
QString DeductionText(const Hint& hint, int cols)
{
    const Step* key = nullptr;
    // Finds the hardest step before the last, taking the later one on a tie: kinds 1, 3, 3, 2 give
    // the second 3. The last step is left out because it is added below anyway, and with a single
    // step key stays null. The list must not be empty, which HintText checks.
    for (auto step = hint.Steps.begin(); step + 1 < hint.Steps.end(); ++step)
        if (key == nullptr || step->Kind >= key->Kind)
            key = &*step;
    QStringList sentences;
    for (const Step* step : {key, &hint.Steps.back()})
        if (step != nullptr)
            sentences << QString::fromStdString(StepSentence(*step, cols, SentenceLanguage()));
    // English needs a blank between sentences; otherwise they are joined directly.
    return sentences.join(WindowLanguage::SpeaksEnglish() ? QStringLiteral(" ") : QString());
}

}  // namespace

QString HintText(const Hint& hint, int cols)
{
    switch (hint.Kind) {
    case HintKind::Deduction:
        // A deduction without steps has nothing to tell and falls through to the message for no
        // deduction.
        if (!hint.Steps.empty())
            return AssistText(QT_TRANSLATE_NOOP("Assist", "ヒント：%1")).arg(DeductionText(hint, cols));
        break;
    case HintKind::WrongNumber:
        return AssistText(QT_TRANSLATE_NOOP("Assist", "ヒント：%1の%2は間違っています．"))
            .arg(CellName(hint), SentenceNumber(hint.Number));
    case HintKind::BrokenRules:
        // The message runs on after the conflict, so ConflictText has to fit as a clause rather
        // than a closed sentence.
        return AssistText(QT_TRANSLATE_NOOP("Assist", "ヒント：%1ので，入れた数に間違いがあります．"))
            .arg(QString::fromStdString(ConflictText(hint.Why, cols, SentenceLanguage())));
    case HintKind::FromSolution:
        return AssistText(QT_TRANSLATE_NOOP("Assist", "ヒント：規則から決まるマスはありません．答えでは%1は%2です．"))
            .arg(CellName(hint), SentenceNumber(hint.Number));
    case HintKind::NoSolution:
        return AssistText(QT_TRANSLATE_NOOP("Assist", "ヒント：この問題には解がありません．"));
    case HintKind::None:
        return AssistText(QT_TRANSLATE_NOOP("Assist", "ヒント：時間内に答えが出ませんでした．"));
    case HintKind::NoDeduction: break;
    }
    return AssistText(QT_TRANSLATE_NOOP("Assist", "ヒント：規則だけで決まるマスは見つかりません．"));
}

QString CheckText(const CheckResult& result)
{
    const std::size_t n = result.Marked.size();
    switch (result.Outcome) {
    case Verdict::Unique:
        return n == 0 ? AssistText(QT_TRANSLATE_NOOP("Assist", "答え合わせ：間違いはありません．"))
                      : AssistText(QT_TRANSLATE_NOOP("Assist", "答え合わせ：間違っている数が%1あります．")).arg(Count(n));
    case Verdict::NoSolution:
    case Verdict::Several:
        // With no single solution to compare against, the marked numbers are reported as breaking
        // the rules, not as wrong. The verdict comes first and the count follows as a second
        // sentence.
        return (result.Outcome == Verdict::NoSolution
                    ? AssistText(QT_TRANSLATE_NOOP("Assist", "答え合わせ：この問題には解がありません．"))
                    : AssistText(QT_TRANSLATE_NOOP("Assist", "答え合わせ：この問題は解が一つに決まりません．"))) +
               (n == 0 ? AssistText(QT_TRANSLATE_NOOP("Assist", "規則に反する数はありません．"))
                       : AssistText(QT_TRANSLATE_NOOP("Assist", "規則に反する数が%1あります．")).arg(Count(n)));
    case Verdict::Unknown: break;
    }
    return AssistText(QT_TRANSLATE_NOOP("Assist", "答え合わせ：時間内に答えが出ませんでした．"));
}

}  // namespace qv
