/*
 * Stores a game's notes in a second file, named by the game's path plus a suffix. Writing and
 * reading both take the game's text as well, since notes count only for the text they were written
 * with.
 */
#include "files/pencil_marks_file.h"

#include "disk/regular_file.h"
#include "files/text_file.h"

#include <filesystem>

namespace qv {

std::string MarksFileName(std::string_view gamePath)
{
    return std::string(gamePath) + ".marks";
}

void WriteMarksFile(const std::string& gamePath, std::string_view gameText, const GameNotes& notes)
{
    const std::string path = MarksFileName(gamePath);
    if (notes.Marks.empty() && !notes.Helped) {
        std::error_code error;
        // remove returns false without an error when no file was there, so only a real failure
        // throws.
        if (!std::filesystem::remove(path, error) && error)
            throw FileError(FileAction::Save, path, error.message());
        return;
    }
    SaveTextLines(path, GameNotesLines(gameText, notes));
}

GameNotes ReadMarksFile(const std::string& gamePath, const std::vector<std::string>& gameLines)
{
    const std::string path = MarksFileName(gamePath);
    if (!FileExists(path))
        return {};
    return ReadNotes(LoadTextLines(path), 0, TextOf::PencilMarks, true).For(gameLines);
}

}  // namespace qv
