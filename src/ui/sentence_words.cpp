#include "ui/sentence_words.h"

#include "ui/window_language.h"

#include <QCoreApplication>

namespace qv {

QString AssistText(const char* japanese)
{
    return QCoreApplication::translate("Assist", japanese);
}

QString SentenceNumber(int k)
{
    QString digits = QString::number(k);
    if (WindowLanguage::SpeaksEnglish())
        return digits;
    for (QChar& digit : digits)
        digit = QChar(u'０' + (digit.unicode() - u'0'));
    return digits;
}

}  // namespace qv
