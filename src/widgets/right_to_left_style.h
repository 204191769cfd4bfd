#pragma once

#include <QProxyStyle>

namespace tt {

// The application's style with one change for right-to-left languages: the buttons of
// dialog button boxes (Qt's message boxes, input and file dialogs) carry no icon, because the
// style lays an icon and a right-to-left text out so that the text's end is cut ("إلغ" for
// "إلغاء"). Everything else is the style the application had.
class RightToLeftStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

} // namespace tt
