#include "ui/assist_text.h"

#include "ui/sentence_words.h"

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

}  // namespace

QString HintText(const Hint& hint)
{
    const QString k = SentenceNumber(hint.Number);
    switch (hint.Reason) {
    case HintReason::OnlyPlaceInRoom:
        return AssistText(QT_TRANSLATE_NOOP("Assist", "ヒント：%1は%2です．この部屋で%2が入るのはここだけです．"))
            .arg(CellName(hint), k);
    case HintReason::OnlyNumberForCell:
        return AssistText(QT_TRANSLATE_NOOP("Assist", "ヒント：%1は%2です．このマスに入る数はほかにありません．"))
            .arg(CellName(hint), k);
    case HintReason::NoNumberForCell:
        return AssistText(QT_TRANSLATE_NOOP("Assist", "ヒント：%1に入る数がありません．入れた数に間違いがあります．"))
            .arg(CellName(hint));
    case HintReason::NoPlaceInRoom:
        return AssistText(QT_TRANSLATE_NOOP("Assist", "ヒント：この部屋には%1が入る場所がありません．入れた数に間違いがあります．"))
            .arg(k);
    case HintReason::None: break;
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
