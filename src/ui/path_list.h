#pragma once

#include "ui/path_line.h"

#include <QDialog>
#include <QString>

#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace qv {

// A text of the solving path's, in the window's language.
QString PathText(const char* japanese);

// The steps of a solving path, one line each, to step through: a click on
// a line, the buttons, or Up and Down in the list choose a step. It stays
// beside the board without blocking it; Esc or closing ends it.
class PathList : public QDialog {
    Q_OBJECT
public:
    explicit PathList(QWidget* window);

    // No lines while the path is worked out.
    void Wait();
    // The lines, the first chosen, and a note on how the path ends.
    void ShowLines(const std::vector<PathLine>& lines, const QString& note);

    int StepCount() const;
    QString Note() const;
    // The chosen step's sentence in full, under the list.
    QString Sentence() const;
    // -1 while no step is chosen.
    int CurrentStep() const;
    void ChooseStep(int step);

signals:
    void StepChosen(int step);

private:
    void UpdateButtons();

    QTreeWidget* steps_;
    QLabel* sentence_;   // the chosen step's whole sentence, which its line may cut off
    QLabel* note_;
    QPushButton* previous_;
    QPushButton* next_;
};

}  // namespace qv
