// libFuzzer target: the reader of the pencil marks file kept beside a saved
// game. Notes it reads must write back and read again the same; a text it
// cannot read is a ConversionError of the marks file that names one of its
// lines, in a message without control bytes. The fingerprint is taken from
// the text itself, so that the marks after it are always read.

#include "files/file_errors.h"
#include "files/pencil_marks_file.h"
#include "files/text_file.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr std::string_view GameKey = "game ";

bool SameNotes(const qv::GameNotes& a, const qv::GameNotes& b)
{
    return a.Assisted == b.Assisted && a.Marks.size() == b.Marks.size() &&
           std::equal(a.Marks.begin(), a.Marks.end(), b.Marks.begin(), [](const auto& x, const auto& y) {
               return x.Row == y.Row && x.Col == y.Col && x.Marks == y.Marks;
           });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string> lines = qv::SplitLines({reinterpret_cast<const char*>(data), size});
    const std::string fingerprint =
        lines.size() > 1 && lines[1].starts_with(GameKey) ? lines[1].substr(GameKey.size()) : std::string();
    qv::GameNotes notes;
    try {
        notes = qv::ReadGameNotes(lines, fingerprint);
    } catch (const qv::TextLineError<qv::ConversionError>& error) {
        const std::string_view message = error.what();
        if (error.Text != qv::TextOf::PencilMarks || error.Line < 1 || error.Line > std::max<std::size_t>(lines.size(), 2) ||
            std::any_of(message.begin(), message.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; }))
            std::abort();
        return 0;
    }
    const std::string game = "   1   1";
    if (!SameNotes(qv::ReadGameNotes(qv::GameNotesLines(game, notes), qv::GameFingerprint(game)), notes))
        std::abort();
    return 0;
}
