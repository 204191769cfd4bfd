#pragma once

#include <QDialog>
#include <QSize>

class QDialogButtonBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace tt {

// Whether the changes were open and how large the question was, carried from one
// question to the next.
struct ChangesQuestionLayout
{
    bool changesShown = false;
    QSize size;
};

// A Yes/No question ("Update STB?") with a "Show changes" button that opens the changes
// below it: the counts on top, then one line per change in an area at least 20 lines
// high. The dialog can be resized while the changes are open.
class ChangesQuestion : public QDialog
{
    Q_OBJECT

public:
    // `details`: the counts, a blank line, then the change lines (or one line alone).
    ChangesQuestion(const QString& caption, const QString& text, const QString& details,
                    const ChangesQuestionLayout& layout, QWidget* parent = nullptr);

    QLabel* text() const { return m_text; }
    QDialogButtonBox* buttons() const { return m_buttons; }
    QPushButton* changesButton() const { return m_toggle; }
    QLabel* counts() const { return m_counts; }
    QPlainTextEdit* lines() const { return m_lines; }
    bool changesShown() const;
    // What the next question starts from.
    ChangesQuestionLayout layoutNow() const;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void retranslate();
    void showChanges(bool shown);
    void keepOnScreen();

    QLabel* m_text;
    QWidget* m_changes;
    QLabel* m_counts;
    QPlainTextEdit* m_lines;
    QPushButton* m_toggle;
    QDialogButtonBox* m_buttons;
};

} // namespace tt
