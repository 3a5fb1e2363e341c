// From process start to the first drawn window. The benchmark starts itself
// again as a child that shows the program's window, as the program does, and
// ends once the board has been painted the first time; the child reports
// when it reached each step on the system's monotonic clock, which the parent
// shares, so that loading the program and its libraries counts as well.
//
//   startup_bench [RUNS]     (QT_QPA_PLATFORM=offscreen unless a display is set)

#include "ui/board_image_widget.h"
#include "ui/desktop_identity.h"
#include "ui/form_main.h"

#include <QApplication>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

const std::array<const char*, 5> Steps = {"main entered", "application made", "window made", "window shown",
                                          "board drawn"};

double NowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Paints pass through here; the first one of the board ends the run once it
// is complete.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(std::vector<double>& times) : times_(times) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QMetaObject::invokeMethod(
                qApp, [this] {
                    times_.push_back(NowMs());
                    QApplication::quit();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::vector<double>& times_;
    bool seen_ = false;
};

int Child(int argc, char** argv)
{
    std::vector<double> times{NowMs()};
    QApplication app(argc, argv);
    qv::ApplyDesktopIdentity();
    times.push_back(NowMs());
    qv::TFormMain form;
    times.push_back(NowMs());
    FirstPaint paint(times);
    form.BoardImageHost->installEventFilter(&paint);
    form.show();
    times.push_back(NowMs());
    app.exec();
    for (const double t : times)
        std::printf("%.3f\n", t);
    return times.size() == Steps.size() ? 0 : 1;
}

// One start of the child: the times of its steps after the spawn, in ms.
std::vector<double> OneRun(const char* self)
{
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0)
        std::exit(1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
    char child_flag[] = "--child";
    char* child_argv[] = {const_cast<char*>(self), child_flag, nullptr};
    const double spawned = NowMs();
    pid_t pid = 0;
    if (posix_spawn(&pid, self, &actions, nullptr, child_argv, environ) != 0)
        std::exit(1);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe_ends[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(pipe_ends[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, std::size_t(n));
    close(pipe_ends[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    std::vector<double> times;
    std::istringstream lines(text);
    for (double t = 0; lines >> t;)
        times.push_back(t - spawned);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || times.size() != Steps.size()) {
        std::fprintf(stderr, "startup_bench: the window did not start\n");
        std::exit(1);
    }
    return times;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::string(argv[1]) == "--child")
        return Child(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    std::vector<std::vector<double>> byStep(Steps.size());
    for (int run = 0; run < runs; ++run) {
        const std::vector<double> times = OneRun(argv[0]);
        for (std::size_t i = 0; i < Steps.size(); ++i)
            byStep[i].push_back(times[i]);
    }
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    std::printf("start of the process to ... (ms, %d runs, platform %s)\n", runs, platform ? platform : "default");
    std::printf("%-18s %8s %8s %8s\n", "", "median", "min", "max");
    for (std::size_t i = 0; i < Steps.size(); ++i) {
        const auto [low, high] = std::minmax_element(byStep[i].begin(), byStep[i].end());
        std::printf("%-18s %8.1f %8.1f %8.1f\n", Steps[i], Median(byStep[i]), *low, *high);
    }
    return 0;
}
