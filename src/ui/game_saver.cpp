#include "ui/game_saver.h"

#include "disk/file_error.h"
#include "disk/folders.h"
#include "disk/safe_save.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace qv {

GameSaver::GameSaver(std::string path, std::function<void(std::exception_ptr)> onError)
    : path_(std::move(path)), onError_(std::move(onError)), thread_([this] { Run(); })
{
}

GameSaver::~GameSaver()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void GameSaver::Save(std::string text)
{
    {
        const std::lock_guard lock(mutex_);
        job_ = Job::Write;
        text_ = std::move(text);
    }
    wake_.notify_one();
}

void GameSaver::Remove()
{
    {
        const std::lock_guard lock(mutex_);
        job_ = Job::Remove;
        text_.clear();
    }
    wake_.notify_one();
}

void GameSaver::Run()
{
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return job_ != Job::None || stopping_; });
        if (job_ == Job::None)
            return;
        const Job job = job_;
        const std::string text = std::move(text_);
        job_ = Job::None;
        lock.unlock();
        Do(job, text);
        lock.lock();
    }
}

void GameSaver::Do(Job job, const std::string& text)
{
    try {
        if (job == Job::Remove) {
            // Nothing to remove where the folder is missing or no folder.
            if (::unlink(path_.c_str()) != 0 && errno != ENOENT && errno != ENOTDIR)
                throw FileError(FileAction::Save, path_, std::strerror(errno), errno);
            return;
        }
        MakeFolders(std::filesystem::path(path_).parent_path());
        SaveOwnFileContent(path_, text);
    } catch (const std::exception&) {
        onError_(std::current_exception());
    }
}

}  // namespace qv
