// The mouse on the board and the number list.

#include "ui/form_main.h"

#include "ui/board_image_widget.h"

#include <QCursor>

#include <algorithm>
#include <array>
#include <utility>

namespace qv {

namespace {

// What the number list offers: a blank for no number, then full-width digits.
const std::array<QString, MaxNumber + 1> NumberTexts{
    QStringLiteral("　"),   QStringLiteral("１"),   QStringLiteral("２"),   QStringLiteral("３"),
    QStringLiteral("４"),   QStringLiteral("５"),   QStringLiteral("６"),   QStringLiteral("７"),
    QStringLiteral("８"),   QStringLiteral("９"),   QStringLiteral("１０"), QStringLiteral("１１"),
    QStringLiteral("１２"), QStringLiteral("１３"), QStringLiteral("１４"),
};

constexpr int ListFontHeight = -12;
constexpr int ListNarrowestWidth = 49;

bool IsHorizontalEdge(NodePos edge)
{
    // Cells lie at odd rows and columns, so an even row is the line between a cell and the one
    // below it.
    return edge.Row % 2 == 0;
}

}  // namespace

void TFormMain::BoardImageMouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    // A drag of the view takes the press first; it must not also start a stroke.
    if (view_->DragMouseDown(shift, x, y))
        return;
    if (Model().AppMode != Mode::Edit || button != mbLeft)
        return;
    const NodePos edge = NearestEdgeNode(Model(), BoardImage->PixelToWorld(x, y));
    StrokeActive = IsInnerEdge(Model(), edge);
    if (StrokeActive) {
        StrokeStart = StrokeEnd = edge;
        // The first edge flips on the press, so a click without movement edits one edge.
        ToggleEdgeRun(StrokeStart, StrokeEnd);
    }
}

void TFormMain::BoardImageMouseMove(TShiftState, int x, int y)
{
    // Noted even while the view is dragged, since PointerCell works from it.
    pointer_ = TPoint{x, y};
    if (view_->DragMouseMove(x, y) || !StrokeActive)
        return;
    const NodePos edge = NearestEdgeNode(Model(), BoardImage->PixelToWorld(x, y));
    if (!IsInnerEdge(Model(), edge) || IsHorizontalEdge(edge) != IsHorizontalEdge(StrokeStart))
        return;
    // Toggling twice restores an edge, so the old run is taken back before the new one is drawn.
    // With the start at row 1 and the end moving from row 7 back to 3, edges 1, 3, 5 and 7 flip
    // back, then 1 and 3 flip again.
    ToggleEdgeRun(StrokeStart, StrokeEnd);
    StrokeEnd = edge;
    ToggleEdgeRun(StrokeStart, StrokeEnd);
}

void TFormMain::BoardImageMouseUp(TMouseButton button, TShiftState, int x, int y)
{
    // A stroke ends with the release of its button, even when that release
    // also ends a drag of the view.
    const bool strokeEnded = button == mbLeft && std::exchange(StrokeActive, false);
    if (view_->DragMouseUp()) {
        // The edges were toggled during the moves; the verdict is asked for once, at the end of
        // the stroke.
        if (strokeEnded) {
            session_->Edited();
            RequestVerdict();
        }
        return;
    }
    // Only the left button keeps the mouse until its release; the others
    // count only over the image.
    if (button != mbLeft && (x < 0 || y < 0 || x >= BoardImage->Width() || y >= BoardImage->Height()))
        return;
    const WorldPoint point = BoardImage->PixelToWorld(x, y);
    const NodePos cell = CellAtPoint(Model(), point);
    if (Model().AppMode == Mode::Edit) {
        if (button == mbLeft) {
            session_->Edited();
            RequestVerdict();
        } else if (button == mbRight && IsCell(Model(), cell)) {
            FillNumberList(std::uint16_t(EditListSize(cell.Row, cell.Col)));
            ShowNumberList(x, y, cell.Row, cell.Col);
        }
        return;
    }
    if (Model().AppMode != Mode::Play || !IsCell(Model(), cell))
        return;
    if (button == mbRight) {
        if (!session_->ChooseNumberOf(cell.Row, cell.Col)) {
            FillNumberList(Model().RoomOf(cell.Row, cell.Col).CellCount);
            ShowNumberList(x, y, cell.Row, cell.Col);
        }
        return;
    }
    // A digit still held was typed before this click and goes in first. It may complete the board,
    // which is why the solved test comes after it.
    FlushWaitingKey();
    if (RefuseOnSolvedBoard())
        return;
    const Refusal refusal = session_->Click(cell.Row, cell.Col);
    ShowMove(refusal, cell.Row, cell.Col, Model().CurrentNumber);
    BoardImageHost->repaint();
    CheckCompletion();
}

// The line is fixed by the first node alone: an odd row means a vertical edge, and the run goes
// along its column. Steps of 2 skip the corners between edges, so a run from column 3 to 7 in an
// even row toggles 3, 5 and 7. Either end may be the lower one.
void TFormMain::ToggleEdgeRun(NodePos from, NodePos to)
{
    const auto toggle = [this](int i, int j) {
        session_->ToggleEdge(i, j);
        DrawEdge(std::uint8_t(i), std::uint8_t(j));
    };
    if (from.Row % 2 == 1) {
        for (int i = std::min(from.Row, to.Row); i <= std::max(from.Row, to.Row); i += 2)
            toggle(i, from.Col);
    } else {
        for (int j = std::min(from.Col, to.Col); j <= std::max(from.Col, to.Col); j += 2)
            toggle(from.Row, j);
    }
}

void TFormMain::FillNumberList(std::uint16_t n)
{
    // A cell holds at most 14, so a larger room offers up to 14.
    const int last = std::min<int>(n, MaxNumber);
    QStringList items;
    // The blank stands at index 0, so an item's index is the number it enters.
    for (int k = 0; k <= last; ++k)
        items << NumberTexts[std::size_t(k)];
    RadioGroupKazu->SetItems(items);
    // Each item takes 24 pixels: for a room of 5 cells the blank and five digits make 6 * 24 =
    // 144.
    RadioGroupKazu->setFixedHeight(ListFontHeight * -2 * (last + 1));
    // Two-digit items need more than the list's usual width.
    RadioGroupKazu->setFixedWidth(std::max(ListNarrowestWidth, RadioGroupKazu->sizeHint().width()));
}

void TFormMain::ShowNumberList(int px, int py, int row, int col)
{
    const int t = TrackBarUnit->width();
    const int w = RadioGroupKazu->width();
    const int h = RadioGroupKazu->height();
    // The list is centred on the pointer, moved right by the bar's width, then kept within the
    // image. With t = 20, w = 49 and an image 400 wide, a press at 10 gives 6, raised to 20; one
    // at 395 gives 391, held to 371.
    int left = px - w / 2 + t;
    int top = py - h / 2;
    left = std::max(left, t);
    left = std::min(left, t + BoardImage->Width() - w);
    top = std::max(top, 0);
    top = std::min(top, BoardImage->Height() - h);
    // Kept for RadioGroupKazuClick, which learns only the chosen index from the list.
    ListCell = {std::uint8_t(row), std::uint8_t(col)};
    RadioGroupKazu->SetItemIndex(-1);
    RadioGroupKazu->move(left, top);
    RadioGroupKazu->raise();
    RadioGroupKazu->show();
}

void TFormMain::RadioGroupKazuClick()
{
    const int k = RadioGroupKazu->ItemIndex();
    if (k < 0)
        return;
    RadioGroupKazu->hide();
    // The cell may belong to an earlier board.
    if (!IsCell(Model(), {ListCell.Row, ListCell.Col}))
        return;
    if (Model().AppMode == Mode::Edit) {
        PlaceGiven(ListCell.Row, ListCell.Col, k);
        // On to the next cell of the row, for the next given.
        const WorldPoint centre = CellCentre(Model(), {ListCell.Row, std::uint8_t(ListCell.Col + 1)});
        const TPoint next = BoardImage->WorldToPixel(centre.X, centre.Y);
        QCursor::setPos(BoardImageHost->mapToGlobal(QPoint(next.X, next.Y)));
        return;
    }
    if (RefuseOnSolvedBoard())
        return;
    const Refusal refusal = session_->Choose(ListCell.Row, ListCell.Col, k);
    ShowMove(refusal, ListCell.Row, ListCell.Col, Model().CurrentNumber);
    CheckCompletion();
}

}  // namespace qv
