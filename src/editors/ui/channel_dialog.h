#pragma once

#include "channeldb/channel_images.h"
#include "channeldb/record_values.h"
#include "editors/channel_form.h"
#include "editors/typed_name.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tt {

class Prompter;

// "Edit Channel Info", or "Add Channel" with an "Add" button and a choosable type when no
// form is given. The video PID field is disabled and empty while the type is "Radio"; a
// TV type again brings back the PID typed before.
// The save button checks the input in its order; unlocking a locked channel also needs
// the receiver PIN.
class ChannelDialog : public QDialog
{
    Q_OBJECT

public:
    // form: the stored values (edit mode), none for add mode. ownChannelId is 0 when adding.
    // The typed name is stored in the set of name.replaced (the edited channel's stored name,
    // or newChannelName() when adding).
    ChannelDialog(const std::optional<ChannelForm>& form, const Image& chdata,
                  std::uint16_t ownChannelId, NameTarget name, const std::string& pin,
                  Prompter& prompter, QWidget* parent = nullptr);

    ChannelForm form() const;
    const ChannelValues& values() const { return m_values; }

    QLineEdit* nameField() const { return m_name; }
    QComboBox* typeList() const { return m_type; }
    QLineEdit* serviceIdField() const { return m_serviceId; }
    QLineEdit* pmtPidField() const { return m_pmtPid; }
    QLineEdit* videoPidField() const { return m_videoPid; }
    QLineEdit* audioPidField() const { return m_audioPid; }
    QLineEdit* pcrPidField() const { return m_pcrPid; }
    QComboBox* lockList() const { return m_lock; }
    QPushButton* saveButton() const { return m_save; }
    QPushButton* exitButton() const { return m_exit; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void typeChosen(int type);
    void save();
    QWidget* control(FormField field) const;

    const Image& m_chdata;
    std::uint16_t m_ownChannelId;
    NameTarget m_nameTarget;
    std::string m_pin;
    Prompter& m_prompter;
    bool m_wasLocked = false;
    // A stored type the list cannot show is kept as it is.
    int m_storedType = kServiceSd;
    ChannelValues m_values;
    // The video PID typed before the type became "Radio", shown again when it changes back.
    QString m_setAsideVideoPid;

    QLineEdit* m_name;
    QComboBox* m_type;
    QLineEdit* m_serviceId;
    QLineEdit* m_pmtPid;
    QLineEdit* m_videoPid;
    QLineEdit* m_audioPid;
    QLineEdit* m_pcrPid;
    QComboBox* m_lock;
    QPushButton* m_save;
    QPushButton* m_exit;
    bool m_adding;
    std::array<QLabel*, 8> m_labels = {};
};

} // namespace tt
