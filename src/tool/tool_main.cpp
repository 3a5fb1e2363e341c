#include "tool/tool.h"

#include <QGuiApplication>

#include <iostream>

namespace {

// Qt's own chatter (a missing runtime folder, font notes) is no business of a
// command-line user; only its serious failures are.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << message.toStdString() << "\n";
}

}  // namespace

int main(int argc, char* argv[])
{
    qInstallMessageHandler(QuietMessages);
    // Drawing text needs a GUI application, but a command line has no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return qv::RunTool(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
