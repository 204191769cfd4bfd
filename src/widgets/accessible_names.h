#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace tt {

// The name a screen reader gives a control labelled with this text: without the mnemonic
// ampersand, the trailing colon and the blanks around it ("Channel name :" gives
// "Channel name").
QString labelName(const QString& labelText);

// Names the control after its label and makes the label its buddy, so that assistive
// technology also finds the label through its "labelled by" relation (a drop-down list on
// Linux is read by its label that way, its own name being the entry chosen).
void nameAfterLabel(QLabel* label, QWidget* control);

} // namespace tt
