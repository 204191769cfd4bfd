#pragma once

#include "base/diff_report.h"
#include "base/failure.h"
#include "base/message_table.h"

#include <optional>
#include <string>

namespace tt {

// Every message box, question and small input dialog an operation needs. The window
// side shows modal dialogs captioned with the model name; tests script the answers
// and record every text in order; stbctl writes the texts to standard error.
class Prompter
{
public:
    virtual ~Prompter() = default;

    // A warning box with OK.
    virtual void message(const std::string& text) = 0;
    // An information box with OK ("Update STB", "Data exported!").
    virtual void information(const std::string& text) = 0;
    // A question with Yes and No; true for Yes.
    virtual bool question(const std::string& text) = 0;
    // The same question with a "Show changes" area holding the changes: the counts, then one
    // line per change. A prompter that cannot show them asks the plain question.
    virtual bool questionWithDetails(const std::string& text, const DiffReport& changes)
    {
        (void)changes;
        return question(text);
    }
    // The Connect dialog pre-filled with an address; nullopt when the user chose Exit.
    virtual std::optional<std::string> connectAddress(const std::string& prefilled) = 0;
    // The Enter PIN dialog; true once the exact PIN was typed, false when cancelled.
    virtual bool enterPin(const std::string& expectedPin) = 0;

    void message(Msg m) { message(messageText(m)); }
    void message(const Failure& f) { message(f.text); }
    void information(Msg m) { information(messageText(m)); }
    bool question(Msg m) { return question(messageText(m)); }
};

} // namespace tt
