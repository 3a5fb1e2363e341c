/*
 * Turns a save or a removal into an order for one worker, which hands it to KeepGame; a failure
 * there comes back as an exception_ptr for onError.
 */
#include "ui/game_saver.h"

#include "files/kept_games.h"

namespace qv {

// The job copies path_, as the parameter is moved from by then; path_ is declared before worker_
// and so is set first.
GameSaver::GameSaver(QObject& receiver, std::string path, std::function<void(std::exception_ptr)> onError)
    : path_(std::move(path)),
      worker_(
          receiver,
          [path = path_](const Order& order, const SolveBudget&, const auto& post) {
              try {
                  KeepGame(path, order.Text);
              } catch (const std::exception&) {
                  post(std::current_exception());
              }
          },
          [onError = std::move(onError)](std::uint64_t, const std::exception_ptr& error) { onError(error); },
          AtClose::Finish)
{
}

void GameSaver::Save(std::string text) { worker_.Request({std::move(text)}); }

void GameSaver::Remove() { worker_.Request({}); }

}  // namespace qv
