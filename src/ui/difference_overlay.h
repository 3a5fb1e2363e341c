#pragma once

#include "model/board.h"

#include <QRect>
#include <QWidget>

#include <functional>
#include <vector>

namespace qv {

// Marks cells over the board's image without touching its drawing: the
// cells where two solutions of the board being composed differ.
class DifferenceOverlay : public QWidget {
public:
    // Covers `board`, following its size; CellRect gives a cell's pixels.
    DifferenceOverlay(QWidget* board, std::function<QRect(CellPos)> cellRect);

    const std::vector<CellPos>& Cells() const { return cells_; }
    void Show(std::vector<CellPos> cells);
    void Clear();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<QRect(CellPos)> cellRect_;
    std::vector<CellPos> cells_;
};

}  // namespace qv
