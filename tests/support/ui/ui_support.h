#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace tt::test {

// Waits, processing events, until the condition holds or the deadline passes.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 5000);

// Runs action on the next modal dialog once it is showing (polled from the event loop,
// so it also works for a dialog opened by exec() inside the code under test).
void whenModal(std::function<void(QWidget*)> action, int timeoutMs = 5000);

} // namespace tt::test
