#pragma once

#include "app/ui/changes_question.h"
#include "base/prompter.h"

#include <QPointer>
#include <QWidget>

namespace tt {

// The Prompter as real modal dialogs, captioned with the model name. Each box is
// parented to the dialog that is open at the time, or else to the given window.
class QtPrompter : public Prompter
{
public:
    explicit QtPrompter(QWidget* window = nullptr) : m_window(window) {}
    void setWindow(QWidget* window) { m_window = window; }

    void message(const std::string& text) override;
    void information(const std::string& text) override;
    bool question(const std::string& text) override;
    bool questionWithDetails(const std::string& text, const DiffReport& changes) override;
    std::optional<std::string> connectAddress(const std::string& prefilled) override;
    bool enterPin(const std::string& expectedPin) override;
    using Prompter::information;
    using Prompter::message;
    using Prompter::question;

private:
    QWidget* parentWidget() const;

    QPointer<QWidget> m_window;
    // The changes open or closed, and the size, as the user left the last question.
    ChangesQuestionLayout m_changesLayout;
};

} // namespace tt
