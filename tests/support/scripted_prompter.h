#pragma once

#include "base/prompter.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace tt::test {

// Records every text shown, in order, and answers from scripts. An unscripted
// question answers No, an unscripted Connect dialog answers Exit and an unscripted
// PIN dialog is cancelled, so a test never blocks.
class ScriptedPrompter : public Prompter
{
public:
    struct Shown
    {
        enum class Kind { Message, Information, Question, Connect, Pin } kind;
        std::string text;
    };

    void message(const std::string& text) override;
    void information(const std::string& text) override;
    bool question(const std::string& text) override;
    // Records the changes, then answers as question does.
    bool questionWithDetails(const std::string& text, const DiffReport& changes) override;
    std::optional<std::string> connectAddress(const std::string& prefilled) override;
    bool enterPin(const std::string& expectedPin) override;
    using Prompter::information;
    using Prompter::message;
    using Prompter::question;

    std::deque<bool> answers;                         // Yes/No questions
    std::deque<std::optional<std::string>> addresses; // Connect dialog results
    std::deque<std::string> pins;                     // typed PINs, tried in order

    std::vector<Shown> shown;
    // The changes of each question that had them, in order, as stbctl's English report.
    std::vector<std::string> details;
    // The same as they came.
    std::vector<DiffReport> reports;
    // The texts of message and information boxes only, in order.
    std::vector<std::string> texts() const;
    // Every text of every kind, in order (Connect and PIN show what they were given).
    std::vector<std::string> allTexts() const;
};

} // namespace tt::test
