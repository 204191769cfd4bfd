#pragma once

#include "channeldb/channel_images.h"
#include "channeldb/record_values.h"
#include "editors/satellite_form.h"
#include "editors/typed_name.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tt {

class Prompter;

// "Edit Satellite Info": shows one satellite's values; "save" checks them in their order
// and closes with the new values, or shows the first refusal and keeps the dialog open.
class SatelliteDialog : public QDialog
{
    Q_OBJECT

public:
    // The typed name is stored in name.defaultSet; name.replaced is the satellite's stored name.
    SatelliteDialog(const SatelliteForm& form, const Image& chdata, std::uint16_t ownId,
                    NameTarget name, Prompter& prompter, QWidget* parent = nullptr);

    // What the controls hold now.
    SatelliteForm form() const;
    // The values to write; valid once the dialog was accepted.
    const SatelliteValues& values() const { return m_values; }

    QLineEdit* nameField() const { return m_name; }
    QLineEdit* positionField() const { return m_position; }
    QComboBox* hemisphereList() const { return m_hemisphere; }
    QComboBox* lnbList() const { return m_lnb; }
    QComboBox* toneList() const { return m_tone; }
    QComboBox* diseqcList() const { return m_diseqc; }
    QComboBox* diseqc11List() const { return m_diseqc11; }
    QComboBox* lnbPowerList() const { return m_lnbPower; }
    QLineEdit* motorField() const { return m_motor; }
    QPushButton* saveButton() const { return m_save; }
    QPushButton* exitButton() const { return m_exit; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void fillTones(int lnbChoice);
    void save();
    QWidget* control(FormField field) const;

    const Image& m_chdata;
    std::uint16_t m_ownId;
    NameTarget m_nameTarget;
    Prompter& m_prompter;
    SatelliteValues m_values;

    QLineEdit* m_name;
    QLineEdit* m_position;
    QComboBox* m_hemisphere;
    QComboBox* m_lnb;
    QComboBox* m_tone;
    QComboBox* m_diseqc;
    QComboBox* m_diseqc11;
    QComboBox* m_lnbPower;
    QLineEdit* m_motor;
    QPushButton* m_save;
    QPushButton* m_exit;
    std::array<QLabel*, 8> m_labels = {};
    // The 22 kHz entries the list holds (they follow the LNB).
    const std::vector<std::string>* m_tones = nullptr;
};

} // namespace tt
