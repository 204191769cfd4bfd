#pragma once

#include "base/name_charset.h"
#include "channeldb/channel_images.h"

#include <QDialog>

class QPushButton;
class QTreeWidget;

namespace tt {

struct TransponderImport;

// The review of a satellites.xml before anything changes: the seven counts, then per
// satellite what is added, what changes (old -> new), what the file does not have and what
// was skipped and why. Apply accepts, Cancel rejects.
class TransponderImportDialog : public QDialog
{
    Q_OBJECT

public:
    // chdata is the database before the merge; names are decoded in nameCharset.
    TransponderImportDialog(const TransponderImport& merge, const Image& chdata,
                            NameCharset nameCharset, const QString& caption,
                            const QString& fileName, QWidget* parent = nullptr);

    QTreeWidget* changes() const { return m_changes; }
    QPushButton* applyButton() const { return m_apply; }
    QPushButton* cancelButton() const { return m_cancel; }

private:
    QTreeWidget* m_changes;
    QPushButton* m_apply;
    QPushButton* m_cancel;
};

} // namespace tt
