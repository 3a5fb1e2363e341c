#pragma once

#include "ui/latest_worker.h"

#include <QObject>

#include <exception>
#include <functional>
#include <optional>
#include <string>

namespace qv {

// Keeps the game in progress on disk from a worker of its own, so that a
// move never waits for the disk. The newest request wins, and the last one
// is done before the saver goes; each write replaces the file whole. The
// file lies in the program's own folder, which is made when missing; a link
// found in its place is replaced.
class GameSaver {
public:
    // onError runs on the receiver's thread with the error of a failed write.
    GameSaver(QObject& receiver, std::string path, std::function<void(std::exception_ptr)> onError);

    const std::string& Path() const { return path_; }
    void Save(std::string text);
    void Remove();

private:
    // A struct, not a bare optional: the worker keeps its waiting request in
    // an optional of its own.
    struct Order {
        std::optional<std::string> Text;   // none to remove the file
    };

    const std::string path_;
    LatestWorker<Order, std::exception_ptr> worker_;
};

}  // namespace qv
