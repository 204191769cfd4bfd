#include "widgets/paragraph_translator.h"

#include <cstring>

namespace tt {

bool startsLeftToRight(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('%') && i + 1 < text.size() &&
            (text.at(i + 1) == QLatin1Char('n') || text.at(i + 1).isDigit())) {
            ++i;
            continue;
        }
        switch (c.direction()) {
        case QChar::DirL:
            return true;
        case QChar::DirR:
        case QChar::DirAL:
            return false;
        default:
            break;
        }
    }
    return false;
}

void ParagraphTranslator::followOwnDirection()
{
    // The entry Qt looks up to set the layout direction, with Qt's own comment.
    m_rightToLeft =
        QTranslator::translate(
            "QGuiApplication", "QT_LAYOUT_DIRECTION",
            "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' "
            "in right-to-left languages (such as Hebrew and Arabic) to get proper widget "
            "layout.") == QLatin1String("RTL");
}

QString ParagraphTranslator::translate(const char* context, const char* sourceText,
                                       const char* disambiguation, int n) const
{
    QString text = QTranslator::translate(context, sourceText, disambiguation, n);
    if (!m_rightToLeft || text.isEmpty() || std::strcmp(context, "QGuiApplication") == 0)
        return text;
    if (!startsLeftToRight(text))
        return text;
    // The Latin words at the start ("22 KHz", "%1 MB/s") keep their own order as one
    // left-to-right piece; the mark makes the paragraph right to left around it.
    qsizetype end = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar::Direction d = text.at(i).direction();
        if (d == QChar::DirR || d == QChar::DirAL)
            break;
        if (d == QChar::DirL || d == QChar::DirEN || d == QChar::DirAN)
            end = i + 1;
    }
    return QString(QChar(0x200F)) + QChar(0x2066) + text.left(end) + QChar(0x2069) + text.mid(end);
}

} // namespace tt
