/*
 * Edits an IPv4 address as four line edits between dot labels, each accepting 0 to 255. An event
 * filter on every part moves focus: a third digit jumps to the next part, a dot or space after a
 * filled part advances, Backspace at a part's start steps back, and pasting a dotted address fills
 * all four. m_advancedTo records the part just jumped to, so a dot typed right after the jump is
 * swallowed instead of skipping a part.
 */
#include "app/ui/ipv4_edit.h"

#include "base/conversions.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include <optional>

namespace tt {

Ipv4Edit::Ipv4Edit(QWidget* parent) : QWidget(parent)
{
    // An address reads from left to right in every language.
    setLayoutDirection(Qt::LeftToRight);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (std::size_t i = 0; i < m_parts.size(); ++i) {
        if (i > 0)
            layout->addWidget(new QLabel(QStringLiteral("."), this));
        auto* edit = new QLineEdit(this);
        // Allows 0 to 255 with no leading zeros, e.g. 7, 42 or 250; "256" and "07" are refused.
        edit->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9]")),
            edit));
        edit->setMaxLength(3);
        edit->setAlignment(Qt::AlignCenter);
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 8);
        edit->installEventFilter(this);
        m_parts[i] = edit;
        layout->addWidget(edit);
        if (i + 1 < m_parts.size()) {
            // Only parts before the last get the jump; textEdited fires on the user's edits, not
            // on setText.
            connect(edit, &QLineEdit::textEdited, this, [this, i](const QString& text) {
                if (text.size() == 3) {
                    m_parts[i + 1]->setFocus(Qt::TabFocusReason);
                    m_advancedTo = static_cast<int>(i + 1);
                }
            });
        }
    }
    setFocusProxy(m_parts[0]);
    retranslate();
}

namespace {

// The four numbers of a dotted address, or nothing when it is not one.
std::optional<std::array<long long, 4>> dottedParts(const QString& dotted)
{
    const auto pieces = splitText(dotted.toStdString(), '.');
    if (pieces.size() != 4)
        return std::nullopt;
    std::array<long long, 4> parts{};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::string& piece = pieces[i];
        if (piece.empty() || piece.size() > 3 ||
            piece.find_first_not_of("0123456789") != std::string::npos ||
            leadingDecimal(piece) > 255)
            return std::nullopt;
        parts[i] = leadingDecimal(piece);
    }
    return parts;
}

} // namespace

void Ipv4Edit::retranslate()
{
    // Each part is a field of its own for a screen reader.
    for (std::size_t i = 0; i < m_parts.size(); ++i)
        //: %1 is the part's place in the address (1 to 4).
        m_parts[i]->setAccessibleName(tr("Address part %1 of 4").arg(static_cast<int>(i + 1)));
}

void Ipv4Edit::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void Ipv4Edit::setText(const QString& dotted)
{
    // Text that is not a whole dotted address blanks all four parts.
    const auto parts = dottedParts(dotted);
    for (std::size_t i = 0; i < m_parts.size(); ++i)
        m_parts[i]->setText(parts ? QString::number((*parts)[i]) : QString());
}

QString Ipv4Edit::text() const
{
    bool allBlank = true;
    QStringList pieces;
    for (auto* edit : m_parts) {
        allBlank = allBlank && edit->text().isEmpty();
        // Each filled part is rewritten through toInt and a blank part stays empty; the result is
        // empty only when all four parts are blank.
        pieces << (edit->text().isEmpty() ? QString() : QString::number(edit->text().toInt()));
    }
    return allBlank ? QString() : pieces.join(QLatin1Char('.'));
}

bool Ipv4Edit::eventFilter(QObject* watched, QEvent* event)
{
    // Focus leaving the part last jumped to ends the swallowing of the next separator.
    if (event->type() == QEvent::FocusOut && m_advancedTo >= 0 &&
        watched == m_parts[static_cast<std::size_t>(m_advancedTo)])
        m_advancedTo = -1;
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // Bare modifier presses pass through without touching m_advancedTo, so pressing Shift keeps
    // the jump state.
    if (key->key() == Qt::Key_Shift || key->key() == Qt::Key_Control || key->key() == Qt::Key_Alt)
        return QWidget::eventFilter(watched, event);
    for (std::size_t i = 0; i < m_parts.size(); ++i) {
        if (watched != m_parts[i])
            continue;
        // A pasted dotted address fills all four parts; anything else pastes as usual.
        if (key->matches(QKeySequence::Paste)) {
            const QString pasted = QGuiApplication::clipboard()->text().trimmed();
            // Clipboard text with a dot is always consumed: a valid address fills every part and
            // leaves the cursor at the end of the last one, an invalid one is dropped. Text
            // without a dot pastes into the part as usual.
            if (pasted.contains(QLatin1Char('.'))) {
                if (dottedParts(pasted)) {
                    setText(pasted);
                    m_parts.back()->setFocus(Qt::OtherFocusReason);
                    m_parts.back()->end(false);
                }
                m_advancedTo = -1;
                return true;
            }
        }
        const bool justAdvanced = m_advancedTo == static_cast<int>(i);
        m_advancedTo = -1;
        const bool separator = key->key() == Qt::Key_Period || key->key() == Qt::Key_Space;
        if (separator && justAdvanced)
            return true; // the third digit already moved here
        // A separator moves on only from a filled part before the last; in an empty part it is
        // swallowed, so typing "." first does nothing.
        if (separator && i + 1 < m_parts.size()) {
            if (!m_parts[i]->text().isEmpty()) {
                m_parts[i + 1]->setFocus(Qt::TabFocusReason);
                m_parts[i + 1]->selectAll();
            }
            return true;
        }
        // Backspace at the start of a part with no selection moves to the end of the previous part
        // instead of deleting.
        if (key->key() == Qt::Key_Backspace && i > 0 && m_parts[i]->cursorPosition() == 0 &&
            !m_parts[i]->hasSelectedText()) {
            m_parts[i - 1]->setFocus(Qt::BacktabFocusReason);
            m_parts[i - 1]->end(false);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tt
