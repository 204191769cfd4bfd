/*
 * Builds a Yes/No question in the look of a message box, with a toggle that shows or hides a panel
 * of change details below the text. The details string is split at its first blank line into
 * counts, shown in a fixed label, and change lines, shown in a scrolling read-only editor.
 * showChanges() switches the panel and the dialog's size rules together, and keepOnScreen() moves
 * the dialog back inside the screen after it is shown or grows. The layout argument and
 * layoutNow() let a caller carry the panel state and size from one question to the next.
 */
#include "app/ui/changes_question.h"

#include "widgets/diff_report_text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace tt {

namespace {

// The change lines' area is made at least this many text lines high.
constexpr int kLinesShown = 20;

} // namespace

ChangesQuestion::ChangesQuestion(const QString& caption, const QString& text,
                                 const QString& details, const ChangesQuestionLayout& layout,
                                 QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(caption);
    auto* column = new QVBoxLayout(this);

    auto* question = new QHBoxLayout;
    auto* icon = new QLabel(this);
    // The style's own question icon at the message box icon size gives the question the look of a
    // standard message box.
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(
        style()->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, this).pixmap(iconSize));
    icon->setAlignment(Qt::AlignTop);
    question->addWidget(icon);
    m_text = new QLabel(text, this);
    m_text->setTextFormat(Qt::PlainText);
    question->addWidget(m_text, 1);
    column->addLayout(question);

    // The counts stay in sight while the lines scroll.
    const qsizetype split = details.indexOf(QStringLiteral("\n\n"));
    // Without a blank line, all of details becomes the counts and the lines area stays empty. With
    // one, "3 added\n\nA\nB" gives the counts "3 added" and the lines "A\nB".
    const QString counts = (split < 0 ? details : details.left(split)).trimmed();
    const QString lines = split < 0 ? QString() : details.mid(split + 2);
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    m_changes = new QWidget(this);
    auto* changes = new QVBoxLayout(m_changes);
    changes->setContentsMargins(0, 0, 0, 0);
    m_counts = new QLabel(counts, m_changes);
    m_counts->setTextFormat(Qt::PlainText);
    m_counts->setFont(fixed);
    m_counts->setTextInteractionFlags(Qt::TextSelectableByMouse);
    changes->addWidget(m_counts);
    m_lines = new QPlainTextEdit(lines, m_changes);
    m_lines->setReadOnly(true);
    m_lines->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_lines->setFont(fixed);
    followApplicationDirection(*m_lines);
    const QMargins frame = m_lines->contentsMargins();
    // Twenty line spacings, plus the document margin above and below, plus the frame's top and
    // bottom margins, so twenty full lines show without scrolling. The minimum width is 72
    // advances of 'x'.
    m_lines->setMinimumHeight(QFontMetrics(fixed).lineSpacing() * kLinesShown +
                              2 * static_cast<int>(m_lines->document()->documentMargin()) +
                              frame.top() + frame.bottom());
    m_lines->setMinimumWidth(QFontMetrics(fixed).horizontalAdvance(QLatin1Char('x')) * 72);
    changes->addWidget(m_lines, 1);
    column->addWidget(m_changes, 1);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No, this);
    // The action role keeps the toggle apart from Yes and No; with autoDefault off, Enter still
    // presses Yes.
    m_toggle = m_buttons->addButton(QString(), QDialogButtonBox::ActionRole);
    m_toggle->setAutoDefault(false);
    m_buttons->button(QDialogButtonBox::Yes)->setDefault(true);
    // The buttons of a message box carry no icons.
    for (QAbstractButton* button : m_buttons->buttons())
        button->setIcon(QIcon());
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Each click flips the panel from its current visibility.
    connect(m_toggle, &QPushButton::clicked, this, [this] { showChanges(!changesShown()); });
    column->addWidget(m_buttons);

    // showChanges() also calls retranslate(); the second call below still sets the accessible name
    // and the toggle text.
    showChanges(layout.changesShown);
    retranslate();
    // The saved size is used only when the panel starts open, and is grown to the minimum size
    // hint so a small saved size cannot cut widgets off.
    if (layout.changesShown && layout.size.isValid())
        resize(layout.size.expandedTo(minimumSizeHint()));
}

bool ChangesQuestion::changesShown() const
{
    return !m_changes->isHidden();
}

ChangesQuestionLayout ChangesQuestion::layoutNow() const
{
    // A closed panel reports an invalid size, so a question that starts closed does not resize
    // itself.
    return {changesShown(), changesShown() ? size() : QSize()};
}

// Visibility is set first, so retranslate() picks the matching toggle text and minimumSizeHint()
// includes or leaves out the panel. Closed, SetFixedSize pins the dialog to its hint. Open, the
// minimum becomes the hint and the maximum is freed again, because the fixed constraint left it
// pinned; the size grip then lets the user enlarge the dialog. Before the first show, showEvent()
// does the screen check instead.
void ChangesQuestion::showChanges(bool shown)
{
    m_changes->setVisible(shown);
    retranslate();
    setSizeGripEnabled(shown);
    // Closed, the question is as small as a message box; open, it takes the room it needs.
    layout()->setSizeConstraint(shown ? QLayout::SetDefaultConstraint : QLayout::SetFixedSize);
    if (shown) {
        setMinimumSize(minimumSizeHint());
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    adjustSize();
    if (isVisible())
        keepOnScreen();
}

void ChangesQuestion::retranslate()
{
    m_lines->setAccessibleName(tr("Changes"));
    m_toggle->setText(changesShown() ? tr("Hide changes") : tr("Show changes"));
}

void ChangesQuestion::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else if (event->type() == QEvent::LayoutDirectionChange)
        followApplicationDirection(*m_lines);
    QDialog::changeEvent(event);
}

void ChangesQuestion::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    keepOnScreen();
}

// Moves the frame up and left just enough to fit the available area, with top and left taking
// precedence when the frame is larger than the area. Available 0..1079 high and a frame 600 high
// at y 700: min(700, 1080 - 600) = 480, so it moves to y 480. The +1 is needed because QRect's
// bottom() and right() are inclusive.
void ChangesQuestion::keepOnScreen()
{
    // Opened below the question, the changes must not run off the bottom of the screen.
    const QRect available = screen()->availableGeometry();
    const QRect frame = frameGeometry();
    QPoint to = frame.topLeft();
    to.setY(std::max(available.top(), std::min(to.y(), available.bottom() + 1 - frame.height())));
    to.setX(std::max(available.left(), std::min(to.x(), available.right() + 1 - frame.width())));
    if (to != frame.topLeft())
        move(to);
}

} // namespace tt
