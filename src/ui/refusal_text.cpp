#include "ui/refusal_text.h"

#include "ui/sentence_words.h"

namespace qv {

QString RefusalText(const Board& board, const Refusal& refusal, int row, int col, int k)
{
    const QString number = SentenceNumber(k);
    switch (refusal.Reason) {
    case RefusalReason::GivenCell: return AssistText(QT_TRANSLATE_NOOP("Assist", "最初から入っている数は変更できません．"));
    case RefusalReason::RoomHolds: return AssistText(QT_TRANSLATE_NOOP("Assist", "この部屋にはもう%1があります．")).arg(number);
    case RefusalReason::RoomTooSmall:
        return AssistText(QT_TRANSLATE_NOOP("Assist", "この部屋は%1マスなので%2は入りません．"))
            .arg(SentenceNumber(board.RoomTable[board.Cell(row, col).Room].CellCount), number);
    case RefusalReason::TooClose:
        return AssistText(QT_TRANSLATE_NOOP("Assist", "同じ列の%1が近すぎます．間に%1マス以上必要です．")).arg(number);
    case RefusalReason::LogFull: return AssistText(QT_TRANSLATE_NOOP("Assist", "これ以上は記録できません．"));
    case RefusalReason::None:
    case RefusalReason::AlreadyEmpty: break;
    }
    return {};
}

}  // namespace qv
