#include "ui/window_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace qv {

bool WindowLanguage::IsEnglish(const QLocale& locale)
{
    // The first of the user's languages (LANGUAGE before LC_MESSAGES and LANG).
    const QStringList languages = locale.uiLanguages();
    return QLocale(languages.isEmpty() ? locale.name() : languages.front()).language() == QLocale::English;
}

bool WindowLanguage::SpeaksEnglish()
{
    return IsEnglish(QLocale());
}

WindowLanguage::WindowLanguage(const QLocale& locale)
{
    QLocale::setDefault(locale);
    // The window's texts are written in Japanese; Qt's are written in English.
    if (IsEnglish(locale)) {
        if (own_.load(QStringLiteral(":/i18n/quorvantile_en.qm")))
            QCoreApplication::installTranslator(&own_);
    } else if (qt_.load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&qt_);
    }
}

WindowLanguage::~WindowLanguage()
{
    QCoreApplication::removeTranslator(&own_);
    QCoreApplication::removeTranslator(&qt_);
    QLocale::setDefault(previous_);
}

}  // namespace qv
