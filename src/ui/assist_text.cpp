#include "ui/assist_text.h"

#include "ui/refusal_text.h"

namespace qv {

namespace {

std::string CellName(const Hint& hint)
{
    return FullWidthNumber(hint.Row) + "行" + FullWidthNumber(hint.Col) + "列";
}

std::string Count(std::size_t n)
{
    return FullWidthNumber(int(n)) + "個";
}

}  // namespace

std::string HintText(const Hint& hint)
{
    const std::string k = FullWidthNumber(hint.Number);
    switch (hint.Reason) {
    case HintReason::OnlyPlaceInRoom:
        return "ヒント：" + CellName(hint) + "は" + k + "です．この部屋で" + k + "が入るのはここだけです．";
    case HintReason::OnlyNumberForCell:
        return "ヒント：" + CellName(hint) + "は" + k + "です．このマスに入る数はほかにありません．";
    case HintReason::NoNumberForCell:
        return "ヒント：" + CellName(hint) + "に入る数がありません．入れた数に間違いがあります．";
    case HintReason::NoPlaceInRoom:
        return "ヒント：この部屋には" + k + "が入る場所がありません．入れた数に間違いがあります．";
    case HintReason::None: break;
    }
    return "ヒント：規則だけで決まるマスは見つかりません．";
}

std::string CheckText(const CheckResult& result)
{
    const std::size_t n = result.Marked.size();
    switch (result.Outcome) {
    case Verdict::Unique:
        return n == 0 ? "答え合わせ：間違いはありません．" : "答え合わせ：間違っている数が" + Count(n) + "あります．";
    case Verdict::NoSolution:
    case Verdict::Several:
        return std::string(result.Outcome == Verdict::NoSolution ? "答え合わせ：この問題には解がありません．"
                                                                 : "答え合わせ：この問題は解が一つに決まりません．") +
               (n == 0 ? "規則に反する数はありません．" : "規則に反する数が" + Count(n) + "あります．");
    case Verdict::Unknown: break;
    }
    return "答え合わせ：時間内に答えが出ませんでした．";
}

}  // namespace qv
