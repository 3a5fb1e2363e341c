#pragma once

#include "solver/step_sentence.h"
#include "solver/technique.h"

#include <QString>

namespace qv {

// A sentence of the play aids (refusals, check, hint) in the window's
// language; `japanese` is marked with QT_TRANSLATE_NOOP("Assist", ...).
QString AssistText(const char* japanese);

// k as the window's language writes numbers in a sentence: full-width
// digits in Japanese.
QString SentenceNumber(int k);

// The language of the solver's step sentences that the window speaks.
Language SentenceLanguage();
// A deduction's name in `language`, or in the window's.
QString TechniqueName(Technique technique, Language language);
inline QString TechniqueName(Technique technique) { return TechniqueName(technique, SentenceLanguage()); }

}  // namespace qv
