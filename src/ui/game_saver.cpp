#include "ui/game_saver.h"

#include "disk/file_error.h"
#include "disk/folders.h"
#include "disk/safe_save.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace qv {

namespace {

void Keep(const std::string& path, const std::optional<std::string>& text)
{
    if (!text) {
        // Nothing to remove where the folder is missing or no folder.
        if (::unlink(path.c_str()) != 0 && errno != ENOENT && errno != ENOTDIR)
            throw FileError(FileAction::Save, path, std::strerror(errno), errno);
        return;
    }
    MakeFolders(std::filesystem::path(path).parent_path());
    SaveOwnFileContent(path, *text);
}

}  // namespace

GameSaver::GameSaver(QObject& receiver, std::string path, std::function<void(std::exception_ptr)> onError)
    : path_(std::move(path)),
      worker_(
          receiver,
          [path = path_](const Order& order, const SolveBudget&, const auto& post) {
              try {
                  Keep(path, order);
              } catch (const std::exception&) {
                  post(std::current_exception());
              }
          },
          [onError = std::move(onError)](std::uint64_t, const std::exception_ptr& error) { onError(error); },
          AtClose::Finish)
{
}

void GameSaver::Save(std::string text) { worker_.Request(std::move(text)); }

void GameSaver::Remove() { worker_.Request(std::nullopt); }

}  // namespace qv
