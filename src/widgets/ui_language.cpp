#include "widgets/ui_language.h"

#include "widgets/right_to_left_style.h"
#include "widgets/size_ui_text.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace tt {
namespace {

const QString kResourceFolder = QStringLiteral(":/i18n");
const QString kPrefix = QStringLiteral("torin-twin_");

// The standard buttons the program's message boxes and dialogs show, as Qt looks them up. The
// program's own file translates them too, for a language whose Qt catalogue is missing (Greek
// in Debian); where Qt's catalogue is there, it is installed later and wins.
[[maybe_unused]] constexpr const char* kStandardButtons[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),  QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Close"), QT_TRANSLATE_NOOP("QPlatformTheme", "Save"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Open")};

// Qt's own entry that tells a translation's direction, looked up as Qt looks it up.
bool rightToLeft()
{
    return QCoreApplication::translate(
               "QGuiApplication", "QT_LAYOUT_DIRECTION",
               "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' "
               "in right-to-left languages (such as Hebrew and Arabic) to get proper widget "
               "layout.") == QLatin1String("RTL");
}

} // namespace

UiLanguage::~UiLanguage()
{
    remove();
}

QStringList UiLanguage::available()
{
    QStringList codes{QStringLiteral("en")};
    const QStringList files =
        QDir(kResourceFolder)
            .entryList({kPrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        codes << file.mid(kPrefix.size()).chopped(3);
    return codes;
}

QString UiLanguage::nativeName(const QString& code)
{
    // Locale data calls the default English "American English".
    if (code == QLatin1String("en"))
        return QStringLiteral("English");
    const QLocale locale(code);
    QString name = locale.nativeLanguageName();
    if (name.isEmpty())
        return code;
    // Locale data names some languages with their country ("español de España"); the list
    // offers one entry per language, so the country goes.
    const QString country = locale.nativeTerritoryName();
    if (!country.isEmpty() && name.endsWith(country) && name.size() > country.size()) {
        name.chop(country.size());
        name = name.trimmed();
        const qsizetype space = name.lastIndexOf(QLatin1Char(' '));
        if (space > 0)
            name = name.left(space);
    }
    // Locale data writes some names in lower case ("español"); a list entry starts upper.
    name[0] = name[0].toUpper();
    return name;
}

void UiLanguage::remove()
{
    if (m_programInstalled)
        QCoreApplication::removeTranslator(&m_program);
    if (m_qtInstalled)
        QCoreApplication::removeTranslator(&m_qt);
    m_programInstalled = m_qtInstalled = false;
}

QString UiLanguage::apply(const QString& code)
{
    if (!m_titleWidthInstalled) {
        QCoreApplication::instance()->installEventFilter(&m_titleWidth);
        m_titleWidthInstalled = true;
        if (qobject_cast<QApplication*>(QCoreApplication::instance()) &&
            !dynamic_cast<RightToLeftStyle*>(QApplication::style()))
            QApplication::setStyle(new RightToLeftStyle(QApplication::style()->name()));
    }
    remove();
    const QStringList codes = available();
    const QLocale locale = code.isEmpty() ? QLocale::system() : QLocale(code);
    const bool known = code.isEmpty() || codes.contains(code);
    m_current = QStringLiteral("en");
    setNumberLanguage(m_current);
    if (known && m_program.load(locale, QStringLiteral("torin-twin"), QStringLiteral("_"),
                                kResourceFolder)) {
        m_program.followOwnDirection();
        const QString file = QFileInfo(m_program.filePath()).completeBaseName();
        m_current = file.mid(kPrefix.size());
        // Before the install, whose LanguageChange makes the windows write their sizes anew.
        setNumberLanguage(m_current);
        m_programInstalled = QCoreApplication::installTranslator(&m_program);
        if (m_qt.load(QLocale(m_current), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            m_qtInstalled = QCoreApplication::installTranslator(&m_qt);
    }
    QGuiApplication::setLayoutDirection(rightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    return m_current;
}

} // namespace tt
