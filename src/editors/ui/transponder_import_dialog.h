#pragma once

#include "base/name_charset.h"
#include "channeldb/channel_images.h"

#include <QDialog>

#include <memory>

class QGridLayout;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace tt {

struct TransponderImport;

// The review of a satellites.xml before anything changes: the counts, then per satellite
// what is added, what changes (old -> new), what the file does not have and what was
// skipped and why. Apply accepts, Cancel rejects. A merge of one satellite speaks of that
// satellite alone; a merge whose additions found no room shows the room message, and its
// Apply is "Apply changes only".
class TransponderImportDialog : public QDialog
{
    Q_OBJECT

public:
    // chdata is the database before the merge; names are decoded in nameCharset.
    TransponderImportDialog(const TransponderImport& merge, const Image& chdata,
                            NameCharset nameCharset, const QString& caption,
                            const QString& fileName, QWidget* parent = nullptr);
    ~TransponderImportDialog() override;

    QTreeWidget* changes() const { return m_changes; }
    QPushButton* applyButton() const { return m_apply; }
    QPushButton* cancelButton() const { return m_cancel; }
    // The room message; hidden when the additions fit.
    QLabel* roomMessage() const { return m_room; }

protected:
    void changeEvent(QEvent* event) override;

private:
    struct Review;

    void retranslate();
    QString satelliteName(int satellite) const;

    std::unique_ptr<Review> m_review;
    QLabel* m_heading;
    QLabel* m_choice = nullptr;
    QLabel* m_noSatellite = nullptr;
    QGridLayout* m_counts;
    QLabel* m_room;
    QTreeWidget* m_changes;
    QPushButton* m_apply;
    QPushButton* m_cancel;
};

} // namespace tt
