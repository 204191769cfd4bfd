/*
 * Returns 0 for the button-box icon hint while the layout is right to left; every other hint comes
 * from the wrapped style.
 */
#include "widgets/right_to_left_style.h"

#include <QGuiApplication>

namespace tt {

int RightToLeftStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                QStyleHintReturn* returnData) const
{
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons && QGuiApplication::isRightToLeft())
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

} // namespace tt
