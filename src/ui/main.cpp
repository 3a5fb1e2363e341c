#include "ui/form_main.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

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
    if (!DisplayAvailable()) {
        std::fputs("quorvantile: no display found.\n"
                   "Run it under a virtual display instead: xvfb-run ./run.sh\n",
                   stderr);
        return 2;
    }
    QApplication app(argc, argv);
    qv::TFormMain FormMain;
    FormMain.show();
    return app.exec();
}
