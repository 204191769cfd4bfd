/*
 * ScriptedPrompter appends every dialog to shown in order. It answers each one from the front of
 * its own deque, and falls back to a default once that deque runs empty.
 */
#include "support/scripted_prompter.h"

#include "channeldb/diff_lines.h"

namespace tt::test {

void ScriptedPrompter::message(const std::string& text)
{
    shown.push_back({Shown::Kind::Message, text});
}

void ScriptedPrompter::information(const std::string& text)
{
    shown.push_back({Shown::Kind::Information, text});
}

bool ScriptedPrompter::question(const std::string& text)
{
    shown.push_back({Shown::Kind::Question, text});
    // No scripted answer means No.
    if (answers.empty())
        return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

bool ScriptedPrompter::questionWithDetails(const std::string& text, const DiffReport& changes)
{
    // The report is kept both as text and as it came, before question records and answers it.
    details.push_back(changesText(changes));
    reports.push_back(changes);
    return question(text);
}

std::optional<std::string> ScriptedPrompter::connectAddress(const std::string& prefilled)
{
    shown.push_back({Shown::Kind::Connect, prefilled});
    // No scripted address gives nullopt, the Exit answer.
    if (addresses.empty())
        return std::nullopt;
    auto answer = addresses.front();
    addresses.pop_front();
    return answer;
}

bool ScriptedPrompter::enterPin(const std::string& expectedPin)
{
    shown.push_back({Shown::Kind::Pin, expectedPin});
    // Like the dialog: every wrong PIN shows "Wrong PIN!" and the next one is tried.
    while (!pins.empty()) {
        const auto typed = pins.front();
        pins.pop_front();
        if (typed == expectedPin)
            return true;
        // Goes through message, so each wrong PIN also appears in shown.
        message(Msg::WrongPin);
    }
    // Running out of PINs without a match cancels the dialog.
    return false;
}

std::vector<std::string> ScriptedPrompter::texts() const
{
    std::vector<std::string> out;
    for (const auto& s : shown) {
        if (s.kind == Shown::Kind::Message || s.kind == Shown::Kind::Information)
            out.push_back(s.text);
    }
    return out;
}

std::vector<std::string> ScriptedPrompter::allTexts() const
{
    std::vector<std::string> out;
    for (const auto& s : shown)
        out.push_back(s.text);
    return out;
}

} // namespace tt::test
