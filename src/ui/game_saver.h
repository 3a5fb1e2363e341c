#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace qv {

// Keeps the game in progress on disk from a thread of its own, so that a
// move never waits for the disk. The newest request wins; each write
// replaces the file whole. The file lies in the program's own folder,
// which is made when missing; a link found in its place is replaced.
class GameSaver {
public:
    // onError runs on the saver's thread with the error of a failed write.
    GameSaver(std::string path, std::function<void(std::exception_ptr)> onError);
    // Finishes the newest request, then stops.
    ~GameSaver();
    GameSaver(const GameSaver&) = delete;
    GameSaver& operator=(const GameSaver&) = delete;

    const std::string& Path() const { return path_; }
    void Save(std::string text);
    void Remove();

private:
    enum class Job { None, Write, Remove };

    void Run();
    void Do(Job job, const std::string& text);

    const std::string path_;
    const std::function<void(std::exception_ptr)> onError_;
    std::mutex mutex_;
    std::condition_variable wake_;
    Job job_ = Job::None;
    std::string text_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace qv
