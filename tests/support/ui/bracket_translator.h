#pragma once

#include <QTranslator>

namespace tt::test {

// Stands in for a translation: every text shows up in brackets, so a text that does not go
// through the translation system, or is not set again on a language change, stays bare.
class BracketTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char* = nullptr,
                      int = -1) const override
    {
        return QStringLiteral("[%1]").arg(QString::fromUtf8(source));
    }
};

} // namespace tt::test
