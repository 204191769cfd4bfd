#pragma once

#include "channeldb/channel_images.h"
#include "channeldb/record_values.h"
#include "editors/transponder_form.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tt {

class Prompter;

// "Edit Transponder Info", or "Add Transponder" with an "Add" button when no form is given.
// The save button checks the input in its order and closes with the new values, or shows
// the first refusal and keeps the dialog open.
class TransponderDialog : public QDialog
{
    Q_OBJECT

public:
    // form: the stored values (edit mode), none for add mode. ownPosition: the edited
    // transponder's table position, none when adding.
    TransponderDialog(const std::optional<TransponderForm>& form, const Image& chdata,
                      std::uint16_t satelliteId, std::optional<int> ownPosition, Prompter& prompter,
                      QWidget* parent = nullptr);

    TransponderForm form() const;
    const TransponderValues& values() const { return m_values; }

    QLineEdit* frequencyField() const { return m_frequency; }
    QLineEdit* symbolRateField() const { return m_symbolRate; }
    QComboBox* systemList() const { return m_system; }
    QComboBox* fecList() const { return m_fec; }
    QComboBox* polarisationList() const { return m_polarisation; }
    QComboBox* pilotList() const { return m_pilot; }
    QPushButton* saveButton() const { return m_save; }
    QPushButton* exitButton() const { return m_exit; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void save();
    QWidget* control(FormField field) const;

    const Image& m_chdata;
    std::uint16_t m_satelliteId;
    std::optional<int> m_ownPosition;
    Prompter& m_prompter;
    TransponderValues m_values;

    QLineEdit* m_frequency;
    QLineEdit* m_symbolRate;
    QComboBox* m_system;
    QComboBox* m_fec;
    QComboBox* m_polarisation;
    QComboBox* m_pilot;
    QPushButton* m_save;
    QPushButton* m_exit;
    bool m_adding;
    std::array<QLabel*, 5> m_labels = {};
};

} // namespace tt
