#include "files/game_in_progress.h"

#include "files/file_errors.h"
#include "files/puzzle_reader.h"
#include "files/puzzle_writer.h"
#include "files/text_file.h"
#include "model/errors.h"

#include <string_view>

namespace qv {

namespace {

constexpr std::string_view Header = "Quorvantile game in progress 1";
constexpr std::string_view NameKey = "name ";
constexpr std::string_view AssistedKey = "assisted ";
constexpr std::string_view MarksKey = "marks ";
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

// The value after key on line n, or ConversionError.
std::string_view Value(const std::vector<std::string>& lines, std::size_t n, std::string_view key)
{
    if (n >= lines.size() || !lines[n].starts_with(key))
        throw NotAGame(n + 1);
    return std::string_view(lines[n]).substr(key.size());
}

}  // namespace

std::string GameInProgressText(std::string_view puzzleName, bool assisted, const std::vector<CellMarks>& marks,
                               std::string_view gameText)
{
    std::string text;
    const auto line = [&text](std::string_view a, std::string_view b = {}) {
        text.append(a).append(b).append("\r\n");
    };
    line(Header);
    line(NameKey, puzzleName);
    line(AssistedKey, assisted ? "1" : "0");
    line(MarksKey, std::to_string(marks.size()));
    for (const CellMarks& cell : marks)
        line(MarkLine(cell));
    line(GameKey);
    return text.append(gameText);
}

std::string CurrentGameText(const Board& board, const PencilMarks& marks, const GameState& state, bool assisted)
{
    return GameInProgressText(state.PuzzleName, assisted, MarksOf(board, marks),
                              PuzzleText(board, state.ElapsedSeconds, true));
}

GameInProgress ReadGameInProgress(const std::vector<std::string>& lines)
{
    if (lines.empty() || lines[0] != Header)
        throw NotAGame(1);
    GameInProgress game;
    game.PuzzleName = Value(lines, 1, NameKey);
    const std::string_view assisted = Value(lines, 2, AssistedKey);
    if (assisted != "0" && assisted != "1")
        throw NotAGame(3);
    game.Assisted = assisted == "1";
    const std::string count(Value(lines, 3, MarksKey));
    std::size_t markCount = 0;
    std::size_t used = 0;
    try {
        markCount = std::stoul(count, &used);
    } catch (const std::exception&) {
        throw NotAGame(4);
    }
    if (used != count.size() || markCount > lines.size())
        throw NotAGame(4);
    std::size_t n = 4;
    for (; n < 4 + markCount && n < lines.size(); ++n) {
        const std::optional<CellMarks> cell = ReadMarkLine(lines[n]);
        if (!cell)
            throw BadMarkLine(TextOf::GameInProgress, n + 1, lines[n]);
        game.Marks.push_back(*cell);
    }
    if (n >= lines.size() || lines[n] != GameKey)
        throw NotAGame(n + 1);
    game.LinesBeforeGame = n + 1;
    game.GameLines.assign(lines.begin() + std::ptrdiff_t(game.LinesBeforeGame), lines.end());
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
