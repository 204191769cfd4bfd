#pragma once

#include "base/prompter.h"

namespace tt {

// The prompter of the command-line tools: messages and information ("Data exported!",
// "Update STB") go to standard error, every question is answered Yes, the Connect dialog takes its
// pre-filled address and the PIN dialog is confirmed.
class TerminalPrompter : public Prompter
{
public:
    void message(const std::string& text) override;
    void information(const std::string& text) override;
    bool question(const std::string& text) override;
    std::optional<std::string> connectAddress(const std::string& prefilled) override;
    bool enterPin(const std::string& expectedPin) override;
    using Prompter::information;
    using Prompter::message;
    using Prompter::question;
};

} // namespace tt
