#pragma once

// Marks a text that the windows show in the user's language. Below the window layer it is
// the English text itself; lupdate collects it (as QT_TRANSLATE_NOOP) under the context,
// and the window layer looks the English text up there when it shows it.
#define TT_TRANSLATE_NOOP(context, text) text
// The same for a text with a count, "%n file(s) were not copied:", which the windows show in
// the plural form the count needs.
#define TT_TRANSLATE_N_NOOP(context, text) text
