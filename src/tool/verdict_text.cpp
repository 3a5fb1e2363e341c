#include "tool/verdict_text.h"

namespace qv {

const char* VerdictText(Verdict verdict)
{
    switch (verdict) {
    case Verdict::NoSolution:
        return "no solution";
    case Verdict::Unique:
        return "exactly one solution";
    case Verdict::Several:
        return "more than one solution";
    case Verdict::Unknown:
        break;
    }
    return "unknown";
}

}  // namespace qv
