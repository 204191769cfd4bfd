#include "filebrowser/ui/progress_window.h"

#include "grid/accessible_names.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <qdrawutil.h>

#include <algorithm>

namespace tt {

namespace {

constexpr int kBarWidth = 380;

// A bar painted with a sunken frame and two filled rectangles. The style's bar draws
// antialiased outlines, which the raster engine splits across its thread pool while the
// interface thread waits; with the copy keeping both cores busy, one step of the bar then
// held the window for up to 30 ms.
class PlainProgressBar : public QProgressBar
{
public:
    using QProgressBar::QProgressBar;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        qDrawShadePanel(&painter, rect(), palette(), true, 1);
        const QRect inside = rect().adjusted(1, 1, -1, -1);
        painter.fillRect(inside, palette().base());
        const qint64 range = qint64{maximum()} - minimum();
        const qint64 done = std::clamp<qint64>(qint64{value()} - minimum(), 0, range);
        if (range > 0 && done > 0) {
            const auto width = static_cast<int>(done * inside.width() / range);
            painter.fillRect(QRect(inside.topLeft(), QSize(width, inside.height())),
                             palette().highlight());
        }
    }
};

QProgressBar* makeBar(QWidget* parent)
{
    auto* bar = new PlainProgressBar(parent);
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(false);
    bar->setMinimumWidth(kBarWidth);
    bar->setFixedHeight(18);
    return bar;
}

} // namespace

ProgressWindow::ProgressWindow(Prompter& prompter, Clock& clock, QWidget* parent)
    : TransferWindow(prompter, clock, parent)
{
    QFrame* frame = makePanel();
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(8, 6, 8, 8);
    // The group box is an etched frame: the style's rounded one is drawn from a pixmap that
    // the raster engine, like the style's bars, hands to its thread pool.
    auto* box = new QFrame(frame);
    box->setFrameShape(QFrame::Box);
    box->setFrameShadow(QFrame::Sunken);
    frameLayout->addWidget(box);

    auto* grid = new QGridLayout(box);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    m_header = new QLabel(box);
    m_header->setTextFormat(Qt::PlainText);
    m_header->setMinimumWidth(kBarWidth);
    grid->addWidget(m_header, 0, 0, 1, 3);

    // The percentage sits over the middle of its bar.
    auto addBar = [&](int row, const QString& title, QProgressBar*& bar, QLabel*& percent) {
        auto* label = new QLabel(title, box);
        grid->addWidget(label, row, 0);
        percent = new QLabel(QStringLiteral("0 %"), box);
        percent->setAlignment(Qt::AlignCenter);
        grid->addWidget(percent, row, 1);
        bar = makeBar(box);
        nameAfterLabel(label, bar);
        grid->addWidget(bar, row + 1, 0, 1, 3);
    };
    addBar(1, QStringLiteral("File :"), m_fileBar, m_filePercent);
    grid->addItem(new QSpacerItem(0, 6), 3, 0);
    addBar(4, QStringLiteral("Total :"), m_totalBar, m_totalPercent);
    grid->setColumnStretch(1, 1);
    // The middle column is centred because the first and last have the same width.
    grid->setColumnMinimumWidth(0, 50);
    grid->setColumnMinimumWidth(2, 50);

    auto* bottom = new QHBoxLayout;
    m_rate = new QLabel(box);
    m_rate->setTextFormat(Qt::PlainText);
    QPalette muted = m_rate->palette();
    muted.setColor(QPalette::WindowText, QColor(0x50, 0x50, 0x50));
    m_rate->setPalette(muted);
    bottom->addWidget(m_rate, 1);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), box);
    bottom->addWidget(cancel);
    grid->addLayout(bottom, 6, 0, 1, 3);
    setCancelButton(cancel);
    setFixedSize(sizeHint());
}

QProgressBar* ProgressWindow::bar(ProgressBar which) const
{
    return which == ProgressBar::File ? m_fileBar : m_totalBar;
}

QLabel* ProgressWindow::percent(ProgressBar which) const
{
    return which == ProgressBar::File ? m_filePercent : m_totalPercent;
}

void ProgressWindow::applyRange(ProgressBar which, int minimum, int maximum)
{
    bar(which)->setRange(minimum, maximum);
}

void ProgressWindow::applyPosition(ProgressBar which, int position)
{
    bar(which)->setValue(position);
}

void ProgressWindow::applyPercentText(ProgressBar which, const QString& text)
{
    percent(which)->setText(text);
}

void ProgressWindow::applyHeader(const QString& text)
{
    // A long name would widen the fixed window; it is cut with an ellipsis instead.
    m_header->setToolTip(text);
    m_header->setText(m_header->fontMetrics().elidedText(text, Qt::ElideMiddle, m_header->width()));
}

void ProgressWindow::applyRate(const QString& text)
{
    m_rate->setText(text);
}

} // namespace tt
