#include "widgets/size_ui_text.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <array>
#include <cmath>

namespace tt {
namespace {

QString& numberLanguage()
{
    static QString code = QStringLiteral("en");
    return code;
}

// Units above bytes, each a format so that a language may put its unit first.
constexpr std::array<const char*, 4> kUnitFormats = {
    QT_TRANSLATE_NOOP("Size", "%1 KB"), QT_TRANSLATE_NOOP("Size", "%1 MB"),
    QT_TRANSLATE_NOOP("Size", "%1 GB"), QT_TRANSLATE_NOOP("Size", "%1 TB")};

QString unitText(double value, std::size_t unit, int decimals)
{
    if (unit == 0) {
        const int whole = static_cast<int>(std::lround(value));
        //: A size in bytes, in the plural form the count needs.
        return QCoreApplication::translate("Size", "%n Byte", nullptr, whole);
    }
    return QCoreApplication::translate("Size", kUnitFormats[unit - 1])
        .arg(numberLocale().toString(value, 'f', decimals));
}

} // namespace

void setNumberLanguage(const QString& code)
{
    numberLanguage() = code;
}

QLocale numberLocale()
{
    QLocale locale(numberLanguage());
    // Arabic and Persian write their own digits by default; the program keeps Western digits
    // there, and with them the decimal point.
    if (locale.zeroDigit() != QLatin1String("0"))
        locale = QLocale(QLocale::English);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

QString sizeUiText(double bytes, int decimals)
{
    std::size_t unit = 0;
    double value = bytes;
    while (value >= 1024 && unit < 4) {
        value /= 1024;
        ++unit;
    }
    return unitText(value, unit, decimals);
}

QString sizeUiTextFromEnglish(const QString& english)
{
    static const QRegularExpression size(
        QStringLiteral("^(\\d+)(?:\\.(\\d))? (Byte|KB|MB|GB|TB)$"));
    const QRegularExpressionMatch match = size.match(english);
    if (!match.hasMatch())
        return {};
    static const QStringList units = {"Byte", "KB", "MB", "GB", "TB"};
    const auto unit = static_cast<std::size_t>(units.indexOf(match.captured(3)));
    const double value = match.captured(1).toDouble() + match.captured(2).toDouble() / 10;
    return unitText(value, unit, match.captured(2).isEmpty() ? 0 : 1);
}

} // namespace tt
