/*
 * Qt dialog that shows a channel's values as text fields and lists, collects them back into a
 * ChannelForm, and keeps ChannelValues only when checkChannelForm accepts them. The constructor
 * fills the widgets from the given form, or from a default one in add mode, and lays out one
 * labelled row per control. It then sets all texts through retranslate, which runs again on each
 * language change. Saving checks the form, shows any refusal and focuses its field, asks for the
 * PIN when unlocking needs it, and then accepts the dialog, after which values() holds the result.
 */
#include "editors/ui/channel_dialog.h"

#include "base/prompter.h"
#include "editors/ui/form_widgets.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tt {
namespace {

constexpr int kFieldWidth = 190;

} // namespace

ChannelDialog::ChannelDialog(const std::optional<ChannelForm>& form, const Image& chdata,
                             std::uint16_t ownChannelId, NameTarget name, const std::string& pin,
                             Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_chdata(chdata), m_ownChannelId(ownChannelId),
      m_nameTarget(std::move(name)), m_pin(pin), m_prompter(prompter), m_name(new QLineEdit(this)),
      m_type(new QComboBox(this)), m_serviceId(new QLineEdit(this)), m_pmtPid(new QLineEdit(this)),
      m_videoPid(new QLineEdit(this)), m_audioPid(new QLineEdit(this)),
      m_pcrPid(new QLineEdit(this)), m_lock(new QComboBox(this)), m_save(new QPushButton(this)),
      m_exit(new QPushButton(this)), m_adding(!form)
{
    useDialogTitleBar(*this);

    for (QLineEdit* number : {m_serviceId, m_pmtPid, m_videoPid, m_audioPid, m_pcrPid})
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fillList(*m_type, channelTypeChoices());
    fillList(*m_lock, lockChoices());
    // Their entries change with the language, so their widths follow.
    for (QComboBox* list : {m_type, m_lock})
        list->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    // Add mode shows a default ChannelForm, and m_wasLocked is true only when editing a stored
    // channel whose lock is 1.
    const ChannelForm shown = form.value_or(ChannelForm{});
    m_storedType = shown.type;
    m_wasLocked = form && form->lock == 1;
    m_name->setText(QString::fromStdString(shown.name));
    m_type->setCurrentIndex(shown.type);
    // The type can only be chosen when adding.
    m_type->setEnabled(!form);
    m_serviceId->setText(QString::fromStdString(shown.serviceId));
    m_pmtPid->setText(QString::fromStdString(shown.pmtPid));
    m_videoPid->setText(QString::fromStdString(shown.videoPid));
    m_videoPid->setEnabled(shown.type != kTypeRadio);
    m_audioPid->setText(QString::fromStdString(shown.audioPid));
    m_pcrPid->setText(QString::fromStdString(shown.pcrPid));
    m_lock->setCurrentIndex(shown.lock);
    // This is connected after the initial values are set, so filling the form does not run
    // typeChosen.
    connect(m_type, &QComboBox::currentIndexChanged, this, &ChannelDialog::typeChosen);

    auto* grid = makeFormGrid();
    int row = 0;
    for (QWidget* control : std::initializer_list<QWidget*>{
             m_name, m_type, m_serviceId, m_pmtPid, m_videoPid, m_audioPid, m_pcrPid, m_lock}) {
        // Label rows follow the control order, which the label indices in retranslate rely on, and
        // m_labels holds exactly these eight.
        m_labels[static_cast<std::size_t>(row)] = formLabel(this, control);
        grid->addWidget(m_labels[static_cast<std::size_t>(row)], row, 0);
        grid->addWidget(control, row++, 1);
        control->setMinimumWidth(kFieldWidth);
    }

    connect(m_save, &QPushButton::clicked, this, &ChannelDialog::save);
    layOutForm(*this, grid, m_save, m_exit);
    // This sets every label, list entry and button text for the first time.
    retranslate();
    m_name->setFocus();
}

void ChannelDialog::retranslate()
{
    setWindowTitle(m_adding ? tr("Add Channel") : tr("Edit Channel Info"));
    setFormLabel(m_labels[0], tr("Channel name :"));
    setFormLabel(m_labels[1], tr("Channel type :"));
    setFormLabel(m_labels[2], tr("Service ID :"));
    //: PID: the packet identifier of the program map table.
    setFormLabel(m_labels[3], tr("PMT PID :"));
    setFormLabel(m_labels[4], tr("Video PID :"));
    setFormLabel(m_labels[5], tr("Audio PID :"));
    //: PID: the packet identifier of the programme clock reference.
    setFormLabel(m_labels[6], tr("PCR PID :"));
    //: A noun: whether the channel is locked behind the PIN.
    setFormLabel(m_labels[7], tr("Lock :"));
    retranslateList(*m_type, channelTypeChoices());
    retranslateList(*m_lock, lockChoices());
    if (m_adding) {
        //: A button: adds what the dialog holds and closes it.
        m_save->setText(tr("Add"));
    } else {
        //: A button: stores the values and closes the dialog.
        m_save->setText(tr("save"));
    }
    //: A button: closes the dialog without storing.
    m_exit->setText(tr("exit"));
}

void ChannelDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void ChannelDialog::typeChosen(int type)
{
    // A radio channel has no video PID; what was typed comes back with a TV type.
    const bool radio = type == kTypeRadio;
    // The enabled state tells whether the video PID is set aside, so moving between two TV types
    // changes nothing and never overwrites the saved text.
    if (radio && m_videoPid->isEnabled()) {
        m_setAsideVideoPid = m_videoPid->text();
        m_videoPid->clear();
    } else if (!radio && !m_videoPid->isEnabled()) {
        m_videoPid->setText(m_setAsideVideoPid);
    }
    m_videoPid->setEnabled(!radio);
}

ChannelForm ChannelDialog::form() const
{
    ChannelForm form;
    form.name = m_name->text().toStdString();
    // An index of -1 means the list shows no entry, and the stored type is returned unchanged.
    form.type = m_type->currentIndex() >= 0 ? m_type->currentIndex() : m_storedType;
    form.serviceId = m_serviceId->text().toStdString();
    form.pmtPid = m_pmtPid->text().toStdString();
    form.videoPid = m_videoPid->text().toStdString();
    form.audioPid = m_audioPid->text().toStdString();
    form.pcrPid = m_pcrPid->text().toStdString();
    form.lock = m_lock->currentIndex();
    return form;
}

QWidget* ChannelDialog::control(FormField field) const
{
    switch (field) {
    case FormField::Name:
        return m_name;
    case FormField::ServiceId:
        return m_serviceId;
    case FormField::PmtPid:
        return m_pmtPid;
    case FormField::VideoPid:
        return m_videoPid;
    case FormField::AudioPid:
        return m_audioPid;
    case FormField::PcrPid:
        return m_pcrPid;
    // Fields not listed here give nullptr.
    default:
        return nullptr;
    }
}

void ChannelDialog::save()
{
    const auto check = checkChannelForm(form(), m_chdata, m_ownChannelId, m_nameTarget.replaced,
                                        m_nameTarget.defaultSet);
    // On a refusal the dialog stays open, with the first failing field given focus.
    if (!check.accepted()) {
        m_prompter.message(check.refusal().text);
        focusControl(control(check.refusal().focus));
        return;
    }
    // The PIN is asked for only after all checks pass; when enterPin returns false, the dialog
    // stays open and m_values is unchanged.
    if (unlockNeedsPin(m_wasLocked, check.values()) && !m_prompter.enterPin(m_pin))
        return;
    m_values = check.values();
    accept();
}

} // namespace tt
