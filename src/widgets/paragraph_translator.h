#pragma once

#include <QTranslator>

namespace tt {

// The program's translation. In a right-to-left language a translated text that starts with a
// Latin word ("LNB :", "PIN خاطئ!", "22 KHz :") gets a right-to-left mark in front, so that
// its paragraph runs right to left like the window around it, and its leading Latin words
// are isolated left to right: the colon and "!" land at its left end, "22 KHz" keeps its
// order. Texts without a strong letter and Qt's direction entry stay.
class ParagraphTranslator : public QTranslator
{
public:
    using QTranslator::QTranslator;

    // Takes the direction from the loaded file's own direction entry.
    void followOwnDirection();

    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override;

private:
    bool m_rightToLeft = false;
};

// True when the paragraph of text would run left to right by its first strong letter,
// "%n" and the like not counted.
bool startsLeftToRight(const QString& text);

} // namespace tt
