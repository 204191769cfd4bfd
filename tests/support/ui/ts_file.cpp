/*
 * Reads the repository's Qt Linguist translation files for tests. tsLanguages derives language
 * codes from the file names. readTsFile streams one file's XML into a flat list of messages, each
 * stamped with the context read before it. translated looks up an English text in that list.
 */
#include "support/ui/ts_file.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

namespace tt::test {
namespace {

QString translationsFolder()
{
    return QStringLiteral(TT_SOURCE_DIR "/translations");
}

} // namespace

QStringList tsLanguages()
{
    QStringList codes;
    const QStringList files =
        QDir(translationsFolder())
            .entryList({QStringLiteral("torin-twin_*.ts")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        codes << file.mid(11).chopped(3);
    return codes;
}

TsFile readTsFile(const QString& code)
{
    TsFile ts;
    QFile file(translationsFolder() + QStringLiteral("/torin-twin_%1.ts").arg(code));
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = file.errorString();
        return ts;
    }
    QXmlStreamReader xml(&file);
    QString context;
    TsMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        // A plural message is stored only at its closing tag, after all its numerusform elements
        // were read. Its translation is the first form, or empty if there is none.
        if (xml.isEndElement() && xml.name() == QLatin1String("message") && message.numerus) {
            message.translation = message.forms.value(0);
            ts.messages << message;
        }
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            ts.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Each message starts fresh but keeps the most recent context name.
            message = TsMessage{};
            message.context = context;
            message.numerus =
                xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            // A singular message is appended as soon as its translation is read, so its source and
            // comment must come before that element.
            if (!message.numerus) {
                message.translation = xml.readElementText();
                ts.messages << message;
            }
        } else if (name == QLatin1String("numerusform")) {
            message.forms << xml.readElementText();
        }
    }
    if (xml.hasError())
        ts.error = xml.errorString();
    return ts;
}

QString translated(const TsFile& file, const QString& source, const QString& context)
{
    for (const TsMessage& m : file.messages) {
        // The first match wins, and an empty context matches every message.
        if (m.source == source && (context.isEmpty() || m.context == context))
            return m.translation;
    }
    return source;
}

} // namespace tt::test
