/*
 * Checks for a display, reads the command line, shows the main window and runs the event loop. A
 * file named on the command line is opened by a queued call, after the window is shown. Exit
 * status 2 stands for no display or a bad command line.
 */
#include "ui/desktop_identity.h"
#include "ui/form_main.h"
#include "ui/window_language.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <cstdlib>

namespace {

// One variable that is set and not empty is enough; no connection is tried.
bool DisplayAvailable()
{
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}

}  // namespace

int main(int argc, char* argv[])
{
    // Must come before QApplication, whose constructor aborts the program when no platform plugin
    // can start.
    if (!DisplayAvailable()) {
        std::fputs("quorvantile: no display found.\n"
                   "Run it under a virtual display instead: xvfb-run ./run.sh\n",
                   stderr);
        return 2;
    }
    QApplication app(argc, argv);
    qv::ApplyDesktopIdentity();
    const qv::WindowLanguage language;
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Composes and solves room-and-number puzzles."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help."));
    parser.addOption(help);
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("a puzzle or a saved game to open for solving"),
                                 QStringLiteral("[FILE]"));
    // parse only reports errors, where process would exit by itself, so the message and the status
    // are chosen below.
    const bool parsed = parser.parse(QApplication::arguments());
    // showHelp ends the program with status 0, so help is given even when too many files are
    // named.
    if (parsed && parser.isSet(help))
        parser.showHelp();
    const QStringList files = parser.positionalArguments();
    if (!parsed || files.size() > 1) {
        std::fprintf(stderr, "quorvantile: %s\n",
                     parsed ? "give at most one file" : parser.errorText().toLocal8Bit().constData());
        return 2;
    }
    qv::TFormMain FormMain;
    FormMain.show();
    // After the first resize, which sets up the board and reads the sample.
    if (!files.isEmpty())
        QMetaObject::invokeMethod(&FormMain, [&FormMain, file = files.front()] { FormMain.OpenFromOutside(file); },
                                  Qt::QueuedConnection);
    return app.exec();
}
