/*
 * Builds and reads the text that keeps an unfinished game: a header, the name, the notes, a
 * separator line and the game's own text. The notes carry a fingerprint of that game text, so the
 * writer derives them from the same characters it appends. Reading takes two steps:
 * ReadGameInProgress takes the frame apart, then ReadGameLines parses the game and uses the line
 * count kept by the first step to place errors.
 */
#include "files/game_in_progress.h"

#include "files/file_errors.h"
#include "files/puzzle_reader.h"
#include "files/puzzle_writer.h"
#include "files/text_file.h"
#include "model/errors.h"

#include <string_view>

namespace qv {

namespace {

constexpr std::string_view Header = "Quorvantile game in progress 2";
// Its notes had a syntax of their own.
constexpr std::string_view FirstHeader = "Quorvantile game in progress 1";
constexpr std::string_view NameKey = "name ";
constexpr std::string_view GameKey = "game";

TextLineError<ConversionError> NotAGame(std::size_t lineNumber)
{
    return {TextOf::GameInProgress, lineNumber,
            "line " + std::to_string(lineNumber) + " of the game in progress cannot be read"};
}

// The error of the game's own text, at its place in the game in progress.
template <typename Error>
TextLineError<Error> InGameInProgress(const TextLineError<Error>& error, std::size_t linesBefore)
{
    const std::size_t line = error.Line + linesBefore;
    return {TextOf::GameInProgress, line,
            "line " + std::to_string(line) + " of the game in progress, in its game " + error.what()};
}

}  // namespace

std::string GameInProgressText(std::string_view puzzleName, const GameNotes& notes, std::string_view gameText)
{
    std::string text;
    const auto line = [&text](std::string_view a, std::string_view b = {}) {
        text.append(a).append(b).append("\r\n");
    };
    line(Header);
    line(NameKey, puzzleName);
    for (const std::string& notesLine : GameNotesLines(gameText, notes))
        line(notesLine);
    line(GameKey);
    // Appended unchanged, since the fingerprint above was taken over exactly these characters.
    return text.append(gameText);
}

std::string CurrentGameText(const Board& board, const GameState& state, const GameNotes& notes)
{
    return GameInProgressText(state.PuzzleName, notes, PuzzleText(board, state.ElapsedSeconds, true));
}

GameInProgress ReadGameInProgress(const std::vector<std::string>& lines)
{
    const bool first = !lines.empty() && lines[0] == FirstHeader;
    if (lines.empty() || (lines[0] != Header && !first))
        throw NotAGame(1);
    if (lines.size() < 2 || !lines[1].starts_with(NameKey))
        throw NotAGame(2);
    GameInProgress game;
    game.PuzzleName = lines[1].substr(NameKey.size());
    const NotesRead notes = ReadNotes(lines, 2, TextOf::GameInProgress, !first, GameKey);
    const std::size_t n = notes.End;
    // Counted notes end after their count, wherever that is, so the separator has to be checked
    // here.
    if (n >= lines.size() || lines[n] != GameKey)
        throw NotAGame(n + 1);
    // With the separator at index 4, five lines come before the game.
    game.LinesBeforeGame = n + 1;
    game.GameLines.assign(lines.begin() + std::ptrdiff_t(game.LinesBeforeGame), lines.end());
    // The first format has no fingerprint, so For would drop its notes.
    game.Notes = first ? notes.Notes : notes.For(game.GameLines);
    return game;
}

PuzzleRead ReadGameLines(const GameInProgress& game)
{
    try {
        return ReadPuzzleText(game.GameLines, true);
    } catch (const TextLineError<RangeError>& error) {
        throw InGameInProgress(error, game.LinesBeforeGame);
    } catch (const TextLineError<OverflowError>& error) {
        throw InGameInProgress(error, game.LinesBeforeGame);
    }
}

}  // namespace qv
