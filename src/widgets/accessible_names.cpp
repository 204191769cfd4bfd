/*
 * Turns a label's text into the accessible name of the control it labels, and makes that label the
 * control's buddy.
 */
#include "widgets/accessible_names.h"

#include <QLabel>
#include <QWidget>

namespace tt {

QString labelName(const QString& labelText)
{
    QString name = labelText;
    // A doubled ampersand is a literal one, so it is set aside before the mnemonic ampersands go:
    // "&Save && exit:" gives "Save & exit".
    name.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    name.remove(QLatin1Char('&'));
    name.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    name = name.trimmed();
    while (name.endsWith(QLatin1Char(':')))
        name = name.chopped(1).trimmed();
    return name;
}

void nameAfterLabel(QLabel* label, QWidget* control)
{
    label->setBuddy(control);
    control->setAccessibleName(labelName(label->text()));
}

} // namespace tt
