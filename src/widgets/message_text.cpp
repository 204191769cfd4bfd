#include "widgets/message_text.h"

#include "base/message_format.h"
#include "widgets/diff_report_text.h"
#include "widgets/size_ui_text.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QStringList>

namespace tt {
namespace {

constexpr const char* kContext = "Message";
//: A message line "label : value", with the colon as the language writes it after a label
//: ("%1: %2" where no space goes before a colon).
constexpr const char* kLabelValue = QT_TRANSLATE_NOOP("Message", "%1 : %2");

// The line itself when it is a marked text, else null.
QString exactText(const QString& line)
{
    if (line.isEmpty())
        return {};
    const QByteArray english = line.toUtf8();
    const QString shown = QCoreApplication::translate(kContext, english.constData());
    return shown == line ? QString() : shown;
}

QString partText(const QString& part)
{
    const QString exact = exactText(part);
    if (!exact.isNull())
        return exact;
    const QString size = sizeUiTextFromEnglish(part);
    return valueText(size.isNull() ? part : size);
}

// The match of a line against a format, its parts captured in the order they stand.
QRegularExpressionMatch matchFormat(const QString& english, const QString& line)
{
    QString pattern = QRegularExpression::escape(english);
    // escape() puts a backslash before each "%". The parts match as little as they can,
    // so that "Max. 100 TV channels!" splits into "100" and "TV channels".
    pattern.replace(QRegularExpression(QStringLiteral("\\\\%([1-9])")), QStringLiteral("(.+?)"));
    return QRegularExpression(QStringLiteral("^") + pattern + QStringLiteral("$")).match(line);
}

QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A line of a counted format in the language's plural form; null when it is none, or when the
// language has no translation for it (English: the line is already in its form).
QString countedText(const QString& line)
{
    for (const CountedFormat& format : countedFormats()) {
        for (const std::string_view english : {format.one, format.many}) {
            if (english.empty())
                continue;
            const QRegularExpressionMatch match = matchFormat(fromView(english), line);
            if (!match.hasMatch())
                continue;
            const QString countMarker = QStringLiteral("%%1").arg(format.countPart);
            const bool hasCount = fromView(english).contains(countMarker);
            // The format's parts in their order; the count is left out of the others.
            QStringList others;
            int n = 1;
            for (int i = 1; i <= match.lastCapturedIndex(); ++i) {
                if (hasCount && i == format.countPart) {
                    bool ok = false;
                    n = match.captured(i).toInt(&ok);
                    if (!ok)
                        return {};
                } else {
                    others << match.captured(i);
                }
            }
            const QString shown = QCoreApplication::translate(kContext, format.counted, nullptr, n);
            if (shown ==
                QString::fromUtf8(format.counted).replace(QStringLiteral("%n"), QString::number(n)))
                return {};
            QString out;
            for (qsizetype i = 0; i < shown.size(); ++i) {
                const QChar c = shown.at(i);
                if (c == QLatin1Char('%') && i + 1 < shown.size() && shown.at(i + 1).isDigit()) {
                    const qsizetype part = shown.at(i + 1).digitValue() - 1;
                    if (part >= 0 && part < others.size()) {
                        out += partText(others.at(part));
                        ++i;
                        continue;
                    }
                }
                out += c;
            }
            return out;
        }
    }
    return {};
}

QString formatText(const QString& line)
{
    for (const std::string_view format : messageFormats()) {
        const QString english = fromView(format);
        const QRegularExpressionMatch match = matchFormat(english, line);
        if (!match.hasMatch())
            continue;
        const QByteArray key(format.data(), static_cast<qsizetype>(format.size()));
        QString shown = QCoreApplication::translate(kContext, key.constData());
        // Parts in the order the English format numbers them, whatever order the
        // translation puts them in.
        QStringList parts;
        const QRegularExpression marker(QStringLiteral("%([1-9])"));
        for (auto it = marker.globalMatch(english); it.hasNext();)
            parts << it.next().captured(1);
        for (qsizetype i = 0; i < parts.size(); ++i)
            shown.replace(QLatin1Char('%') + parts[i], QStringLiteral("\x01%1\x01").arg(parts[i]));
        for (qsizetype i = 0; i < parts.size(); ++i)
            shown.replace(QStringLiteral("\x01%1\x01").arg(parts[i]),
                          partText(match.captured(static_cast<int>(i) + 1)));
        return shown;
    }
    return {};
}

QString lineText(const QString& line)
{
    const QString exact = exactText(line);
    if (!exact.isNull())
        return exact;
    // The counts a checked update found ("Receiver differs!").
    const QString diffCount = diffCountUiLineFromEnglish(line);
    if (!diffCount.isNull())
        return diffCount;
    const QString counted = countedText(line);
    if (!counted.isNull())
        return counted;
    const QString formatted = formatText(line);
    if (!formatted.isNull())
        return formatted;
    // "Limit : 255", "Frequency range : 1000 ~ 65535": the label is a marked text.
    const QString separator = QStringLiteral(" : ");
    const qsizetype at = line.indexOf(separator);
    if (at > 0) {
        const QString label = exactText(line.left(at));
        if (!label.isNull()) {
            return QCoreApplication::translate(kContext, kLabelValue)
                .arg(label, valueText(line.mid(at + separator.size())));
        }
    }
    return line;
}

} // namespace

QString messageUiText(const std::string& english)
{
    QStringList lines = QString::fromStdString(english).split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = lineText(line);
    return lines.join(QLatin1Char('\n'));
}

QString countUiText(const QString& shown, int n, const char* one, const char* many)
{
    if (!shown.contains(QLatin1String("(s)")) && !shown.contains(QLatin1String("(ies)")))
        return shown;
    return QString::fromUtf8(n == 1 ? one : many).arg(n);
}

QString valueText(const QString& value)
{
    if (!QGuiApplication::isRightToLeft() || value.isEmpty())
        return value;
    return QChar(0x2068) + value + QChar(0x2069);
}

QString fileFilterText(const QString& filter)
{
    const qsizetype open = filter.lastIndexOf(QLatin1Char('('));
    if (!QGuiApplication::isRightToLeft() || open < 0)
        return filter;
    // A left-to-right mark before the pattern: with it the brackets pair as left to right.
    return filter.left(open) + QChar(0x200E) + filter.mid(open);
}

QString uiText(const char* context, const std::string& english)
{
    return QCoreApplication::translate(context, english.c_str());
}

} // namespace tt
