#pragma once

#include <QString>

namespace qv {

// A sentence of the play aids (refusals, check, hint) in the window's
// language; `japanese` is marked with QT_TRANSLATE_NOOP("Assist", ...).
QString AssistText(const char* japanese);

// k as the window's language writes numbers in a sentence: full-width
// digits in Japanese.
QString SentenceNumber(int k);

}  // namespace qv
