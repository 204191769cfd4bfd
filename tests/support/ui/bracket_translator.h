#pragma once

#include <QString>
#include <QTranslator>

namespace tt::test {

// A language in which every text reads "[English]": installed, it shows which texts go
// through translation and that an open window takes the new language at once.
class BracketTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }

    QString translate(const char*, const char* sourceText, const char* = nullptr,
                      int = -1) const override
    {
        return QStringLiteral("[%1]").arg(QString::fromUtf8(sourceText));
    }
};

} // namespace tt::test
