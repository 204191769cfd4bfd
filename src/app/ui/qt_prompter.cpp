#include "app/ui/qt_prompter.h"

#include "app/ui/connect_dialog.h"
#include "app/ui/pin_dialog.h"

#include <QApplication>
#include <QMessageBox>

namespace tt {

namespace {

int showBox(QWidget* parent, QMessageBox::Icon icon, const std::string& text,
            QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, QString::fromStdString(modelName()), QString::fromStdString(text),
                    buttons, parent);
    box.setDefaultButton(buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok);
    if (buttons.testFlag(QMessageBox::No))
        box.setEscapeButton(QMessageBox::No);
    return box.exec();
}

} // namespace

QWidget* QtPrompter::parentWidget() const
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return m_window.data();
}

void QtPrompter::message(const std::string& text)
{
    showBox(parentWidget(), QMessageBox::Warning, text, QMessageBox::Ok);
}

void QtPrompter::information(const std::string& text)
{
    showBox(parentWidget(), QMessageBox::Information, text, QMessageBox::Ok);
}

bool QtPrompter::question(const std::string& text)
{
    return showBox(parentWidget(), QMessageBox::Question, text,
                   QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

std::optional<std::string> QtPrompter::connectAddress(const std::string& prefilled)
{
    ConnectDialog dialog(QString::fromStdString(prefilled), parentWidget());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.address().toStdString();
}

bool QtPrompter::enterPin(const std::string& expectedPin)
{
    PinDialog dialog(QString::fromStdString(expectedPin), *this, parentWidget());
    return dialog.exec() == QDialog::Accepted;
}

} // namespace tt
