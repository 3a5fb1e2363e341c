#include "ui/form_main.h"

namespace qv {

TFormMain::TFormMain()
{
    setWindowTitle(QStringLiteral("ソラネパズル　カルネド"));
    resize(1030, 494);
    FormCreate();
}

void TFormMain::FormCreate()
{
    setWindowState(windowState() | Qt::WindowMaximized);
}

}  // namespace qv
