#include "app/ui/qt_prompter.h"

#include "app/ui/connect_dialog.h"
#include "app/ui/pin_dialog.h"
#include "widgets/busy_cursor.h"
#include "widgets/diff_report_text.h"
#include "widgets/message_text.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>

namespace tt {

namespace {

// Room a title bar takes besides its caption: the icon, three buttons and padding.
constexpr int kTitleBarExtras = 150;

// A short text gives a narrow box whose title bar would cut the caption; keep the box
// wide enough to show it whole.
void fitCaption(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    QFont bold = box.font();
    bold.setBold(true);
    const int width = QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + kTitleBarExtras;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

// A text of many lines (a long list) goes into a scrolling area no taller than half the
// screen, so that the box and its buttons stay on the screen.
void fitScreen(QMessageBox& box)
{
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    const QScreen* screen = box.screen();
    if (!label || !grid || !screen)
        return;
    const int limit = screen->availableGeometry().height() / 2;
    if (label->sizeHint().height() <= limit)
        return;
    int row = 0, column = 0, rows = 1, columns = 1;
    grid->getItemPosition(grid->indexOf(label), &row, &column, &rows, &columns);
    grid->removeWidget(label);
    auto* area = new QScrollArea(&box);
    area->setObjectName(QStringLiteral("messageScroll"));
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidgetResizable(true);
    area->setWidget(label);
    area->setFixedHeight(limit);
    area->setMinimumWidth(label->sizeHint().width() +
                          area->verticalScrollBar()->sizeHint().width());
    grid->addWidget(area, row, column, rows, columns);
}

int showBox(QWidget* parent, QMessageBox::Icon icon, const std::string& text,
            QMessageBox::StandardButtons buttons)
{
    // A box shown during an exchange (its error, for one) gets the normal cursor.
    CursorPause pause;
    QMessageBox box(icon, QString::fromStdString(modelName()), messageUiText(text), buttons,
                    parent);
    box.setDefaultButton(buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok);
    if (buttons.testFlag(QMessageBox::No))
        box.setEscapeButton(QMessageBox::No);
    fitCaption(box);
    fitScreen(box);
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

bool QtPrompter::questionWithDetails(const std::string& text, const DiffReport& changes)
{
    CursorPause pause;
    ChangesQuestion dialog(QString::fromStdString(modelName()), messageUiText(text),
                           diffReportUiText(changes), m_changesLayout, parentWidget());
    const bool yes = dialog.exec() == QDialog::Accepted;
    m_changesLayout = dialog.layoutNow();
    return yes;
}

std::optional<std::string> QtPrompter::connectAddress(const std::string& prefilled)
{
    QWidget* parent = parentWidget();
    std::optional<std::string> address;
    {
        CursorPause pause;
        ConnectDialog dialog(QString::fromStdString(prefilled), parent);
        if (dialog.exec() == QDialog::Accepted)
            address = dialog.address().toStdString();
    }
    // The exchange that follows blocks the window: the dialog must be gone from the
    // screen first, not left drawn and deaf to clicks.
    if (address)
        repaintBeforeBlocking(parent);
    return address;
}

bool QtPrompter::enterPin(const std::string& expectedPin)
{
    QWidget* parent = parentWidget();
    bool accepted = false;
    {
        CursorPause pause;
        PinDialog dialog(QString::fromStdString(expectedPin), *this, parent);
        accepted = dialog.exec() == QDialog::Accepted;
    }
    // A streaming request follows at once.
    if (accepted)
        repaintBeforeBlocking(parent);
    return accepted;
}

} // namespace tt
