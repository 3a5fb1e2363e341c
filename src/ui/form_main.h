#pragma once

#include <QWidget>

namespace qv {

// The program's one window; it owns everything for the whole run.
class TFormMain : public QWidget {
    Q_OBJECT
public:
    TFormMain();

private:
    void FormCreate();
};

}  // namespace qv
