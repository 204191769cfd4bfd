#include "filebrowser/ui/overwrite_dialog.h"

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
    setWindowTitle(QStringLiteral("Overwrite"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    top->addWidget(icon, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->addWidget(new QLabel(QStringLiteral("Overwrite?"), this));
    auto* pathLabel = new QLabel(path, this);
    pathLabel->setTextFormat(Qt::PlainText);
    pathLabel->setWordWrap(true);
    pathLabel->setMinimumWidth(320);
    pathLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    texts->addWidget(pathLabel);
    top->addLayout(texts, 1);
    layout->addLayout(top);

    auto* choices = new QHBoxLayout;
    m_allOverwrite = new QRadioButton(QStringLiteral("All overwrite"), this);
    m_allSkip = new QRadioButton(QStringLiteral("All skip"), this);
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
    auto* yes = new QPushButton(QStringLiteral("Yes"), this);
    auto* no = new QPushButton(QStringLiteral("No"), this);
    yes->setDefault(true);
    no->setAutoDefault(false);
    buttons->addWidget(yes);
    buttons->addWidget(no);
    layout->addLayout(buttons);
    connect(yes, &QPushButton::clicked, this, &QDialog::accept);
    connect(no, &QPushButton::clicked, this, &QDialog::reject);
    yes->setFocus();
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

OverwriteAnswer OverwriteDialog::answer() const
{
    OverwriteAnswer answer;
    answer.yes = result() == QDialog::Accepted;
    if (m_allOverwrite->isChecked())
        answer.choice = OverwriteChoice::AllOverwrite;
    else if (m_allSkip->isChecked())
        answer.choice = OverwriteChoice::AllSkip;
    return answer;
}

OverwriteAnswer OverwriteDialog::ask(const std::string& path, QWidget* parent)
{
    OverwriteDialog dialog(QString::fromStdString(path), parent);
    dialog.exec();
    return dialog.answer();
}

} // namespace tt
