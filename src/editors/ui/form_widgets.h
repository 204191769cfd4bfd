#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QString>

#include <string>
#include <vector>

namespace tt {

// A drop-down list holding the given entries, nothing selected.
inline void fillList(QComboBox& list, const std::vector<std::string>& entries)
{
    list.clear();
    for (const auto& e : entries)
        list.addItem(QString::fromStdString(e));
    list.setCurrentIndex(-1);
}

// A fixed-size dialog's title bar: caption and close box only.
inline void useDialogTitleBar(QWidget& window)
{
    window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
}

// Puts the focus on a refused control, its text selected so it can be typed over.
inline void focusControl(QWidget* control)
{
    if (!control)
        return;
    control->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->selectAll();
    else if (auto* list = qobject_cast<QComboBox*>(control); list && list->lineEdit())
        list->lineEdit()->selectAll();
}

} // namespace tt
