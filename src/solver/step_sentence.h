#pragma once

#include "solver/step.h"

#include <cstdint>
#include <string>

namespace qv {

enum class Language : std::uint8_t { Japanese, English };

// A cell of a board `cols` wide as a sentence names it: "(3, 4)", or
// "３行４列" with full-width digits.
std::string CellName(int cell, int cols, Language language);
// k in a sentence: full-width digits in Japanese.
std::string NumberText(int k, Language language);
// How a board breaks the rules, as a clause: "(3, 4) is left with no number".
std::string ConflictText(const Conflict& conflict, int cols, Language language);
// The step in its technique's words, UTF-8.
std::string StepSentence(const Step& step, int cols, Language language);

}  // namespace qv
