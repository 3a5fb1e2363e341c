#pragma once

#include <QLabel>
#include <QStringList>

namespace qv {

// A short help over the board, opened from a panel's "?" button: it stays
// up while the user tries what it tells, and goes with a second press of
// the button, a click on it, or its panel.
class TipsOverlay : public QLabel {
    Q_OBJECT
public:
    // A title, then one paragraph per aid.
    TipsOverlay(QWidget* board, QWidget* panel, const QString& title, const QStringList& paragraphs);

    void Toggle();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // At the top right of the board, beside the panels, within the board
    // however large the window is.
    void Place();
};

}  // namespace qv
