#pragma once

#include <QLocale>
#include <QTranslator>

namespace qv {

// The language the window speaks: English where the user's language is
// English, the program's own Japanese otherwise; Qt's own texts (file
// dialogs, the scroll bars' menus, the overwrite question) speak it too.
// Installed into the application for the object's life, and the locale
// it is given is the application's default meanwhile.
class WindowLanguage {
public:
    explicit WindowLanguage(const QLocale& locale = QLocale::system());
    ~WindowLanguage();
    WindowLanguage(const WindowLanguage&) = delete;
    WindowLanguage& operator=(const WindowLanguage&) = delete;

    static bool IsEnglish(const QLocale& locale);
    // Whether the window speaks English: decided as the translation was,
    // on the default locale.
    static bool SpeaksEnglish();

private:
    QLocale previous_;
    QTranslator qt_;
    QTranslator own_;
};

}  // namespace qv
