#include "ui/refusal_text.h"

namespace qv {

std::string FullWidthNumber(int k)
{
    // U+FF10 + d for each digit d.
    std::string text;
    for (const char digit : std::to_string(k))
        text.append("\xEF\xBC").push_back(char(0x90 + (digit - '0')));
    return text;
}

std::string RefusalText(const Board& board, const Refusal& refusal, int row, int col, int k)
{
    const std::string number = FullWidthNumber(k);
    switch (refusal.Reason) {
    case RefusalReason::GivenCell: return "最初から入っている数は変更できません．";
    case RefusalReason::RoomHolds: return "この部屋にはもう" + number + "があります．";
    case RefusalReason::RoomTooSmall:
        return "この部屋は" + FullWidthNumber(board.RoomTable[board.Cell(row, col).Room].CellCount) + "マスなので" +
               number + "は入りません．";
    case RefusalReason::TooClose: return "同じ列の" + number + "が近すぎます．間に" + number + "マス以上必要です．";
    case RefusalReason::LogFull: return "これ以上は記録できません．";
    case RefusalReason::None:
    case RefusalReason::AlreadyEmpty: break;
    }
    return {};
}

}  // namespace qv
