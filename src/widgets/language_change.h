#pragma once

#include <functional>

class QWidget;

namespace tt {

// Sets a widget's texts now and again each time the widget is told the language changed (a
// translator installed or removed), so that texts set once when it was made follow the new
// language in an open window.
void setTranslatedTexts(QWidget& widget, std::function<void()> apply);

} // namespace tt
