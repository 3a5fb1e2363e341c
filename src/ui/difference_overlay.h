#pragma once

#include "model/board.h"
#include "ui/path_steps.h"

#include <QRect>
#include <QRgb>
#include <QWidget>

#include <functional>
#include <vector>

namespace qv {

// The numbers a solving path has decided: apart from the blue and red of
// numbers on the board, and not bold, as no part of the puzzle.
inline constexpr QRgb DecidedInk = qRgb(150, 80, 0);

// Marks cells over the board's image without touching its drawing: the
// cells where two solutions of the board being composed differ, or the
// numbers a solving path has decided so far.
class DifferenceOverlay : public QWidget {
public:
    // Covers `board`, following its size; CellRect gives a cell's pixels.
    DifferenceOverlay(QWidget* board, std::function<QRect(CellPos)> cellRect);

    const std::vector<CellPos>& Cells() const { return cells_; }
    const std::vector<DecidedNumber>& Numbers() const { return numbers_; }
    void Show(std::vector<CellPos> cells);
    void ShowNumbers(std::vector<DecidedNumber> numbers);
    void Clear();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<QRect(CellPos)> cellRect_;
    void Raise();

    std::vector<CellPos> cells_;
    std::vector<DecidedNumber> numbers_;
};

}  // namespace qv
