#pragma once

#include "base/prompter.h"

#include <optional>
#include <string>

namespace tt::test {

// Shows nothing and answers every question the same way; for runs where no dialog matters.
class SilentPrompter : public Prompter
{
public:
    explicit SilentPrompter(bool answer = true) : m_answer(answer) {}
    void message(const std::string&) override {}
    void information(const std::string&) override {}
    bool question(const std::string&) override { return m_answer; }
    std::optional<std::string> connectAddress(const std::string&) override { return {}; }
    bool enterPin(const std::string&) override { return false; }

private:
    bool m_answer;
};

} // namespace tt::test
