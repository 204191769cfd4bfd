#pragma once

#include "filebrowser/ui/transfer_window.h"

class QLabel;
class QProgressBar;

namespace tt {

// The window behind a copy run: the header line, the file and total bars with their
// percentages, the speed and time left, and Cancel.
class ProgressWindow : public TransferWindow
{
    Q_OBJECT

public:
    ProgressWindow(Prompter& prompter, Clock& clock, QWidget* parent);

    QLabel* header() const { return m_header; }
    QProgressBar* bar(ProgressBar which) const;
    QLabel* percent(ProgressBar which) const;
    QLabel* rate() const { return m_rate; }

protected:
    void applyRange(ProgressBar bar, int minimum, int maximum) override;
    void applyPosition(ProgressBar bar, int position) override;
    void applyPercentText(ProgressBar bar, const QString& text) override;
    void applyHeader(const QString& text) override;
    void applyRate(const QString& text) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void showHeader();

    QLabel* m_header = nullptr;
    QLabel* m_fileTitle = nullptr;
    QLabel* m_totalTitle = nullptr;
    // The rate as the copy run gave it, shown again in another language.
    QString m_rateText;
    QProgressBar* m_fileBar = nullptr;
    QProgressBar* m_totalBar = nullptr;
    QLabel* m_filePercent = nullptr;
    QLabel* m_totalPercent = nullptr;
    QLabel* m_rate = nullptr;
};

} // namespace tt
