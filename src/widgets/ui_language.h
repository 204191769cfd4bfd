#pragma once

#include "widgets/paragraph_translator.h"
#include "widgets/title_width.h"

#include <QString>
#include <QStringList>
#include <QTranslator>

namespace tt {

// The language of the windows: the program's own translation (built in) and Qt's base
// catalogue for its standard buttons and dialogs (qtbase_<code>.qm from Qt's translations
// folder; the whole qt_<code> set would cost start-up time for modules the program does not
// use). Installing them makes Qt send every widget a LanguageChange; the layout direction
// follows the translation.
class UiLanguage
{
public:
    UiLanguage() = default;
    UiLanguage(const UiLanguage&) = delete;
    UiLanguage& operator=(const UiLanguage&) = delete;
    ~UiLanguage();

    // The built-in languages by code ("de", "ar", ...), English first.
    static QStringList available();
    // A language's name in itself ("Deutsch"); English for "en".
    static QString nativeName(const QString& code);

    // Shows the windows in the language of code; "" follows the system (LANGUAGE, LC_ALL,
    // LC_MESSAGES, LANG) and an unknown code, or a system language without a translation,
    // gives English. Returns the code now in use.
    QString apply(const QString& code);
    QString current() const { return m_current; }

private:
    void remove();

    ParagraphTranslator m_program;
    QTranslator m_qt;
    bool m_programInstalled = false;
    bool m_qtInstalled = false;
    // Dialogs as wide as their translated titles and the right-to-left style, from the first
    // language applied on.
    TitleWidth m_titleWidth;
    bool m_titleWidthInstalled = false;
    QString m_current = QStringLiteral("en");
};

} // namespace tt
