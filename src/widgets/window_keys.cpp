/*
 * Small key and text helpers for windows: dialog keys swallowed before they act, key presses
 * filtered to one window's widgets, and labels with their mnemonic ampersands removed.
 */
#include "widgets/window_keys.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace tt {

bool eatDialogKey(QKeyEvent& key, const QObject* target, QLineEdit* findEdit)
{
    switch (key.key()) {
    case Qt::Key_Escape:
        if (findEdit && target == findEdit)
            findEdit->clear();
        [[fallthrough]];
    case Qt::Key_Return:
    case Qt::Key_Enter:
        key.accept();
        return true;
    default:
        return false;
    }
}

QWidget* keyPressTarget(const QWidget& window, QObject* watched, const QEvent& event)
{
    if (event.type() != QEvent::KeyPress)
        return nullptr;
    auto* widget = qobject_cast<QWidget*>(watched);
    return widget && widget->window() == &window ? widget : nullptr;
}

QString withoutMnemonic(const QString& text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A '&' is dropped and the character after it is kept as is, so "&&" gives '&'; a lone '&'
        // at the very end has nothing after it and stays.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        plain += text[i];
    }
    return plain;
}

} // namespace tt
