#pragma once

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QStringList>
#include <QTranslator>
#include <QWidget>

namespace tt::test {

// A language in which every text is the English one behind a prefix, long enough to make
// the windows grow. Numbers ("11.2", "3:05"), which no translation lists, stay as they are.
// Installed for its lifetime; every window has had its LanguageChange on both ends.
class PrefixTranslator : public QTranslator
{
public:
    explicit PrefixTranslator(QString prefix = QStringLiteral("Übersetzt "))
        : m_prefix(std::move(prefix))
    {
        QCoreApplication::installTranslator(this);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    ~PrefixTranslator() override
    {
        QCoreApplication::removeTranslator(this);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    PrefixTranslator(const PrefixTranslator&) = delete;
    PrefixTranslator& operator=(const PrefixTranslator&) = delete;

    QString translate(const char*, const char* source, const char*, int) const override
    {
        const QString text = QString::fromUtf8(source);
        if (text.isEmpty() || text.front().isDigit())
            return {};
        return m_prefix + text;
    }
    bool isEmpty() const override { return false; }

    QString operator()(const QString& english) const { return m_prefix + english; }

private:
    QString m_prefix;
};

// The visible labels and buttons of a window narrower than their one-line text; empty when
// every text has its room. Word-wrapped labels are left out.
inline QStringList clippedTexts(const QWidget& window)
{
    QStringList clipped;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->isVisible() || label->wordWrap() || label->text().isEmpty())
            continue;
        if (label->width() < label->fontMetrics().horizontalAdvance(label->text()))
            clipped << label->text();
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!button->isVisible())
            continue;
        QString text = button->text();
        text.remove(QLatin1Char('&'));
        if (button->width() < button->fontMetrics().horizontalAdvance(text))
            clipped << button->text();
    }
    return clipped;
}

} // namespace tt::test
