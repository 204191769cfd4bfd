#include "filebrowser/ui/progress_window.h"

#include "widgets/accessible_names.h"
#include "widgets/message_text.h"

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
    auto addBar = [&](int row, QLabel*& title, QProgressBar*& bar, QLabel*& percent) {
        title = new QLabel(box);
        grid->addWidget(title, row, 0);
        percent = new QLabel(QStringLiteral("0 %"), box);
        percent->setAlignment(Qt::AlignCenter);
        grid->addWidget(percent, row, 1);
        bar = makeBar(box);
        grid->addWidget(bar, row + 1, 0, 1, 3);
    };
    addBar(1, m_fileTitle, m_fileBar, m_filePercent);
    grid->addItem(new QSpacerItem(0, 6), 3, 0);
    addBar(4, m_totalTitle, m_totalBar, m_totalPercent);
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
    auto* cancel = new QPushButton(box);
    bottom->addWidget(cancel);
    grid->addLayout(bottom, 6, 0, 1, 3);
    setCancelButton(cancel);
    retranslate();
}

void ProgressWindow::retranslate()
{
    //: The bar of the file being copied.
    m_fileTitle->setText(tr("File :"));
    //: The bar of the whole copy run.
    m_totalTitle->setText(tr("Total :"));
    nameAfterLabel(m_fileTitle, m_fileBar);
    nameAfterLabel(m_totalTitle, m_totalBar);
    cancelButton()->setText(tr("Cancel"));
    if (!m_rateText.isEmpty())
        m_rate->setText(messageUiText(m_rateText.toStdString()));
    // The window is as large as its texts, which another language may make longer.
    setFixedSize(sizeHint());
    layout()->activate();
    showHeader();
}

void ProgressWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    TransferWindow::changeEvent(event);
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
    m_header->setToolTip(text);
    showHeader();
}

void ProgressWindow::showHeader()
{
    // A long name would widen the fixed window; it is cut with an ellipsis instead.
    m_header->setText(m_header->fontMetrics().elidedText(m_header->toolTip(), Qt::ElideMiddle,
                                                         m_header->width()));
}

void ProgressWindow::applyRate(const QString& text)
{
    m_rateText = text;
    m_rate->setText(messageUiText(text.toStdString()));
}

} // namespace tt
