/*
 * Supplies translated sentences, numbers and technique names for the texts shown to the player.
 * SpeaksEnglish decides the form of numbers and the sentence language, while TechniqueName goes by
 * the language it is given.
 */
#include "ui/sentence_words.h"

#include "ui/window_language.h"

#include <QCoreApplication>

#include <string_view>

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
    // Full-width digits follow one another as the plain ones do, so each keeps its distance from
    // zero: 12 becomes １２.
    for (QChar& digit : digits)
        digit = QChar(u'０' + (digit.unicode() - u'0'));
    return digits;
}

Language SentenceLanguage() { return WindowLanguage::SpeaksEnglish() ? Language::English : Language::Japanese; }

QString TechniqueName(Technique technique, Language language)
{
    const TechniqueInfo& info = InfoOf(technique);
    const std::string_view name = language == Language::English ? info.EnglishName : info.JapaneseName;
    // The size is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

}  // namespace qv
