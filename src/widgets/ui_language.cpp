#include "widgets/ui_language.h"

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
    QString name = QLocale(code).nativeLanguageName();
    if (name.isEmpty())
        return code;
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
    remove();
    const QStringList codes = available();
    const QLocale locale = code.isEmpty() ? QLocale::system() : QLocale(code);
    const bool known = code.isEmpty() || codes.contains(code);
    m_current = QStringLiteral("en");
    if (known && m_program.load(locale, QStringLiteral("torin-twin"), QStringLiteral("_"),
                                kResourceFolder)) {
        m_programInstalled = QCoreApplication::installTranslator(&m_program);
        const QString file = QFileInfo(m_program.filePath()).completeBaseName();
        m_current = file.mid(kPrefix.size());
        if (m_qt.load(QLocale(m_current), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            m_qtInstalled = QCoreApplication::installTranslator(&m_qt);
    }
    QGuiApplication::setLayoutDirection(rightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    return m_current;
}

} // namespace tt
