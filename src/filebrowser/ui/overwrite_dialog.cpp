/*
 * Builds the question asked when a copy would replace an existing file: an icon, the question, the
 * path as selectable plain text, two "all" choices and Yes and No. ask() makes the dialog on the
 * stack, centres it on its owner, runs it modally and reads answer(), which joins the window's
 * result with whichever choice is checked. retranslate sets every visible text, at construction
 * and again on each language change, so the constructor only builds and wires widgets.
 */
#include "filebrowser/ui/overwrite_dialog.h"

#include "filebrowser/ui/dialog_placement.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace tt {

OverwriteDialog::OverwriteDialog(const QString& path, QWidget* parent) : QDialog(parent)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    top->addWidget(icon, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    m_question = new QLabel(this);
    texts->addWidget(m_question);
    auto* pathLabel = new QLabel(path, this);
    // Plain text, so a path containing characters such as "<" is shown as it is, not read as
    // markup.
    pathLabel->setTextFormat(Qt::PlainText);
    pathLabel->setWordWrap(true);
    pathLabel->setMinimumWidth(320);
    pathLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    texts->addWidget(pathLabel);
    top->addLayout(texts, 1);
    layout->addLayout(top);

    auto* choices = new QHBoxLayout;
    m_allOverwrite = new QRadioButton(this);
    m_allSkip = new QRadioButton(this);
    // A QButtonGroup is exclusive by default: checking one choice unchecks the other, and neither
    // can be unchecked once one is set.
    auto* group = new QButtonGroup(this);
    group->addButton(m_allOverwrite);
    group->addButton(m_allSkip);
    choices->addSpacing(40);
    choices->addWidget(m_allOverwrite);
    choices->addWidget(m_allSkip);
    choices->addStretch();
    layout->addLayout(choices);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_yes = new QPushButton(this);
    m_no = new QPushButton(this);
    // Enter presses Yes; No never becomes the default, even while it has the focus.
    m_yes->setDefault(true);
    m_no->setAutoDefault(false);
    buttons->addWidget(m_yes);
    buttons->addWidget(m_no);
    layout->addLayout(buttons);
    connect(m_yes, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_no, &QPushButton::clicked, this, &QDialog::reject);
    m_yes->setFocus();
    // The dialog keeps its layout's size and cannot be resized; a longer text after a language
    // change resizes it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    retranslate();
}

void OverwriteDialog::retranslate()
{
    //: Window title of the question whether an existing file is replaced by the copy.
    setWindowTitle(tr("Overwrite"));
    m_question->setText(tr("Overwrite?"));
    //: Choice: every further existing file is overwritten without asking.
    m_allOverwrite->setText(tr("All overwrite"));
    //: Choice: every further existing file is skipped without asking.
    m_allSkip->setText(tr("All skip"));
    m_yes->setText(tr("Yes"));
    m_no->setText(tr("No"));
}

void OverwriteDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

OverwriteAnswer OverwriteDialog::answer() const
{
    OverwriteAnswer answer;
    // Escape, No or closing the window all give Rejected, so yes is false; the choice is still
    // reported either way.
    answer.yes = result() == QDialog::Accepted;
    // With neither choice checked, answer.choice stays as OverwriteAnswer constructs it.
    if (m_allOverwrite->isChecked())
        answer.choice = OverwriteChoice::AllOverwrite;
    else if (m_allSkip->isChecked())
        answer.choice = OverwriteChoice::AllSkip;
    return answer;
}

OverwriteAnswer OverwriteDialog::ask(const std::string& path, QWidget* parent)
{
    // The dialog is destroyed when ask returns, so the answer is read before that.
    OverwriteDialog dialog(QString::fromStdString(path), parent);
    centreOnOwner(dialog);
    dialog.exec();
    return dialog.answer();
}

} // namespace tt
