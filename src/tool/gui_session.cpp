#include "tool/gui_session.h"

#include <QGuiApplication>

#include <iostream>

namespace qv {

namespace {

// Qt's own chatter (a missing runtime folder, font notes) is no business of a
// command-line user; only its serious failures are.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << message.toStdString() << "\n";
}

}  // namespace

GuiSession::GuiSession()
{
    if (QCoreApplication::instance() != nullptr)
        return;
    qInstallMessageHandler(QuietMessages);
    // Drawing text needs a GUI application, but a command line has no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    app_ = std::make_unique<QGuiApplication>(argc_, argv_);
}

GuiSession::~GuiSession() = default;

}  // namespace qv
