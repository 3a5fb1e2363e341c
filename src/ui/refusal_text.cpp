/*
 * Turns the reasons of a refusal into sentences for the player. A given cell or a full log is
 * answered alone; otherwise one sentence on the room and one on the distance are worked out apart
 * and joined.
 */
#include "ui/refusal_text.h"

#include "ui/sentence_words.h"

namespace qv {

namespace {

// arg replaces every %1, so the one number serves both as the number placed and as the least gap:
// two 3s need three cells between them. Empty when neither distance reason is set.
QString TooCloseText(const Refusal& refusal, const QString& number)
{
    const bool column = refusal.Has(RefusalReason::TooCloseInColumn);
    const bool row = refusal.Has(RefusalReason::TooCloseInRow);
    // Both reasons must be tested before either alone, or the second would go unsaid.
    if (column && row)
        return AssistText(QT_TRANSLATE_NOOP("Assist", "同じ行と列の%1が近すぎます．間に%1マス以上必要です．")).arg(number);
    if (column)
        return AssistText(QT_TRANSLATE_NOOP("Assist", "同じ列の%1が近すぎます．間に%1マス以上必要です．")).arg(number);
    if (row)
        return AssistText(QT_TRANSLATE_NOOP("Assist", "同じ行の%1が近すぎます．間に%1マス以上必要です．")).arg(number);
    return {};
}

// At most one sentence: a number the room already holds is told before a room too small.
QString RoomText(const Board& board, const Refusal& refusal, int row, int col, const QString& number)
{
    if (refusal.Has(RefusalReason::RoomHolds))
        return AssistText(QT_TRANSLATE_NOOP("Assist", "この部屋にはもう%1があります．")).arg(number);
    // %1 is the room's cell count and %2 the refused number, so a 6 in a room of 5 cells names 5
    // first.
    if (refusal.Has(RefusalReason::RoomTooSmall))
        return AssistText(QT_TRANSLATE_NOOP("Assist", "この部屋は%1マスなので%2は入りません．"))
            .arg(SentenceNumber(board.RoomTable[board.Cell(row, col).Room].CellCount), number);
    return {};
}

}  // namespace

QString RefusalText(const Board& board, const Refusal& refusal, int row, int col, int k)
{
    if (refusal.Has(RefusalReason::GivenCell))
        return AssistText(QT_TRANSLATE_NOOP("Assist", "最初から入っている数は変更できません．"));
    if (refusal.Has(RefusalReason::LogFull))
        return AssistText(QT_TRANSLATE_NOOP("Assist", "これ以上は記録できません．"));
    const QString number = SentenceNumber(k);
    const QString room = RoomText(board, refusal, row, col, number);
    const QString distance = TooCloseText(refusal, number);
    // With one part empty the sum is just the other part, and with both empty the result is empty.
    if (room.isEmpty() || distance.isEmpty())
        return room + distance;
    // Two sentences, spaced as the language spaces them.
    return AssistText(QT_TRANSLATE_NOOP("Assist", "%1%2")).arg(room, distance);
}

}  // namespace qv
