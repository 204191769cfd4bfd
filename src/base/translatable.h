#pragma once

// Marks a text that the windows show in the user's language. Below the window layer it is
// the English text itself; lupdate collects it (as QT_TRANSLATE_NOOP) under the context,
// and the window layer looks the English text up there when it shows it.
#define TT_TRANSLATE_NOOP(context, text) text
