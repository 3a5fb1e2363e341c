#include "tool/verdict_text.h"

#include "tool/tool.h"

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

int StatusOf(Verdict verdict)
{
    switch (verdict) {
    case Verdict::NoSolution:
        return ExitNoSolution;
    case Verdict::Unique:
        return ExitOk;
    case Verdict::Several:
        return ExitSeveralSolutions;
    case Verdict::Unknown:
        return ExitUnknown;
    }
    return ExitError;
}

}  // namespace qv
