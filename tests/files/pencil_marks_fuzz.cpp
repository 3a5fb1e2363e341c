// libFuzzer target: the reader of the pencil marks file kept beside a saved
// game. Notes it reads must write back and read again the same; a text it
// cannot read is a ConversionError of the marks file that names one of its
// lines, in a message without control bytes. The notes are read whatever
// game their fingerprint names.

#include "files/file_errors.h"
#include "files/pencil_marks_file.h"
#include "files/text_file.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool SameNotes(const qv::GameNotes& a, const qv::GameNotes& b)
{
    return a.Helped == b.Helped && a.Marks.size() == b.Marks.size() &&
           std::equal(a.Marks.begin(), a.Marks.end(), b.Marks.begin(), [](const auto& x, const auto& y) {
               return x.Row == y.Row && x.Col == y.Col && x.Marks == y.Marks;
           });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string> lines = qv::SplitLines({reinterpret_cast<const char*>(data), size});
    qv::GameNotes notes;
    try {
        notes = qv::ReadNotes(lines, 0, qv::TextOf::PencilMarks, true).Notes;
    } catch (const qv::TextLineError<qv::ConversionError>& error) {
        const std::string_view message = error.what();
        if (error.Text != qv::TextOf::PencilMarks || error.Line < 1 || error.Line > std::max<std::size_t>(lines.size(), 2) ||
            std::any_of(message.begin(), message.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; }))
            std::abort();
        return 0;
    }
    const std::string game = "   1   1";
    const qv::NotesRead again = qv::ReadNotes(qv::GameNotesLines(game, notes), 0, qv::TextOf::PencilMarks, true);
    if (again.Fingerprint != qv::GameFingerprint(game) || !SameNotes(again.Notes, notes))
        std::abort();
    return 0;
}
