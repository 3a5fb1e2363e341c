#pragma once

#include <QString>

namespace qv {

// One line of a solving path: its technique and its sentence.
struct PathLine {
    QString Technique;
    QString Sentence;
};

}  // namespace qv
