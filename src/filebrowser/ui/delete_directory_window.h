#pragma once

#include <QDialog>

#include <functional>
#include <optional>
#include <string>

class QLabel;
class QProgressBar;

namespace tt {

// The small "Delete directory..." window of a PC delete. The removal runs on a thread of
// its own so the windows keep painting while a large tree goes; the window shows up only
// when that takes a moment.
class DeleteDirectoryWindow : public QDialog
{
    Q_OBJECT

public:
    using Removal = std::function<std::optional<std::string>()>;

    // Runs the removal and returns what it returned (the failure text, if any).
    static std::optional<std::string> run(const Removal& removal, QWidget* parent);

protected:
    void changeEvent(QEvent* event) override;

private:
    explicit DeleteDirectoryWindow(QWidget* parent);
    void retranslate();

    QLabel* m_label = nullptr;
    QProgressBar* m_bar = nullptr;
};

} // namespace tt
