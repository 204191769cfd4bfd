#pragma once

#include <QString>

class QEvent;
class QKeyEvent;
class QLineEdit;
class QObject;
class QWidget;

namespace tt {

// The windows that close through their close box only take Escape, Return and Enter for
// themselves, so that a key neither closes them nor presses a button. Escape aimed at
// findEdit empties that field instead. True when `key` was one of these (it is accepted).
bool eatDialogKey(QKeyEvent& key, const QObject* target = nullptr, QLineEdit* findEdit = nullptr);

// For a window's application-wide key filter: the widget inside `window` a key press goes
// to, or null for every other event.
QWidget* keyPressTarget(const QWidget& window, QObject* watched, const QEvent& event);

// A menu or button text as it reads: without the '&' before its mnemonic letter ("&&" is a
// plain '&').
QString withoutMnemonic(const QString& text);

} // namespace tt
