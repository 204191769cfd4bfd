#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tt::test {

// One entry of a translation source file as lupdate wrote it.
struct TsMessage
{
    QString context;
    QString source;
    QString comment;
    QString translation;
    // The plural forms of a text with %n, else empty.
    QStringList forms;
    // "", "unfinished", "vanished" or "obsolete".
    QString type;
    bool numerus = false;
};

struct TsFile
{
    QString language;
    QList<TsMessage> messages;
    QString error;
};

// The translation source files in the repository, by language code ("de", ...).
QStringList tsLanguages();
TsFile readTsFile(const QString& code);

// The translation of an English text in the file, in the context given or else whichever
// holds it; the source itself when none does.
QString translated(const TsFile& file, const QString& source, const QString& context = {});

} // namespace tt::test
