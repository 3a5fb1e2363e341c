#pragma once

#include "files/game_in_progress.h"

#include <optional>
#include <string>
#include <vector>

namespace qv {

// Games in progress are kept in the program's data folder, one file for
// each window: a window writes only its own file, so that windows never
// write over each other's game, and a kept game comes back in the window
// that takes it. The files are named "game-*.txt", the one file that
// earlier versions kept for all windows ("game-in-progress.txt") too.

// A name for a new window's file, unlike any other window's.
std::string NewKeptGameName();
// That file in the folder.
std::string NewKeptGamePath(const std::string& folder);
// Writes the window's own file, making its folders, or with no text
// removes it.
void KeepGame(const std::string& ownPath, const std::optional<std::string>& text);

// The kept games in the folder, newest first: regular files named as ours.
// Links and anything else there are no games of ours and are not read.
std::vector<std::string> KeptGameFiles(const std::string& folder);

// The kept games beside a window's own file, as KeptGameFiles lists them,
// once what interrupted saves left there is gone.
std::vector<std::string> KeptGamesToOffer(const std::string& ownPath);

GameInProgress ReadKeptGame(const std::string& path);

// Moves a kept game to the window's own file; false when it is gone, as
// when another window took it first.
bool TakeKeptGame(const std::string& path, const std::string& ownPath);

// Sets a kept game that cannot be read aside, as well as it can, so that
// it is not offered again and nothing is lost; says where.
std::string SetAside(const std::string& path);

// A kept game the player gave up; a file gone already is no error.
void DiscardKeptGame(const std::string& path);

}  // namespace qv
