/*
 * Shows one satellite's values in line edits and drop-down lists and, on save, hands what the
 * controls hold to checkSatelliteForm. The constructor fills the lists, loads the form, lays out
 * one labelled row per control and then calls retranslate, so all visible text is set in one
 * place; a LanguageChange event runs retranslate again. The 22 kHz list depends on the LNB:
 * fillTones refills it and keeps its entry list in m_tones, so retranslate can re-translate that
 * same list. save either stores the checked values and accepts, or shows the refusal text, focuses
 * the control named by the refusal and keeps the dialog open.
 */
#include "editors/ui/satellite_dialog.h"

#include "base/prompter.h"
#include "editors/ui/form_widgets.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace tt {
namespace {

// Minimum width of each field. A field that shares its row with another widget gets 70 less, so
// the pair ends where the single fields end: the position field gets 190 - 70 = 120 and the
// hemisphere list follows it.
constexpr int kFieldWidth = 190;

} // namespace

SatelliteDialog::SatelliteDialog(const SatelliteForm& form, const Image& chdata,
                                 std::uint16_t ownId, NameTarget name, Prompter& prompter,
                                 QWidget* parent)
    : QDialog(parent), m_chdata(chdata), m_ownId(ownId), m_nameTarget(std::move(name)),
      m_prompter(prompter), m_name(new QLineEdit(this)), m_position(new QLineEdit(this)),
      m_hemisphere(new QComboBox(this)), m_lnb(new QComboBox(this)), m_tone(new QComboBox(this)),
      m_diseqc(new QComboBox(this)), m_diseqc11(new QComboBox(this)),
      m_lnbPower(new QComboBox(this)), m_motor(new QLineEdit(this)), m_save(new QPushButton(this)),
      m_exit(new QPushButton(this))
{
    useDialogTitleBar(*this);

    m_position->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_motor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The two entries get their texts in retranslate. Index 0 is East and index 1 is West, both
    // here and where form() reads them back.
    m_hemisphere->addItems({QString(), QString()});
    m_hemisphere->setCurrentIndex(-1);
    // Editable so an oscillator can be typed. NoInsert keeps typed text out of the entries, so
    // they stay the fixed choices that form() maps back to lnbChoices() by position.
    m_lnb->setEditable(true);
    m_lnb->setInsertPolicy(QComboBox::NoInsert);
    fillList(*m_lnb, lnbChoices());
    fillList(*m_diseqc, diseqcChoices());
    fillList(*m_diseqc11, diseqc11Choices());
    fillList(*m_lnbPower, lnbPowerChoices());
    m_diseqc11->setMaxVisibleItems(17);
    // Their entries change with the language, so their widths follow.
    for (QComboBox* list : {m_hemisphere, m_lnb, m_tone, m_diseqc, m_diseqc11, m_lnbPower})
        list->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    m_name->setText(QString::fromStdString(form.name));
    m_position->setText(QString::fromStdString(form.position));
    m_hemisphere->setCurrentIndex(form.west ? 1 : 0);
    // A non-negative choice selects a listed entry. A negative one means the form carries typed
    // text, which is shown in the edit field instead.
    if (form.lnbChoice >= 0)
        m_lnb->setCurrentIndex(form.lnbChoice);
    else
        m_lnb->setEditText(QString::fromStdString(form.lnbText));
    // This must run before the tone index is set, because fillTones refills the list and resets it
    // to entry 0.
    fillTones(form.lnbChoice);
    m_tone->setCurrentIndex(form.tone);
    m_diseqc->setCurrentIndex(form.diseqc);
    m_diseqc11->setCurrentIndex(form.diseqc11);
    m_lnbPower->setCurrentIndex(form.lnbPower);
    m_motor->setText(QString::fromStdString(form.motorPosition));

    // Choosing an LNB refills the 22 kHz list for it; typing an oscillator gives Off/On.
    connect(m_lnb, &QComboBox::activated, this, [this](int index) { fillTones(index); });
    // textEdited fires only for what the user types, not for setEditText, so loading the form or
    // retranslating does not reset the tone list.
    connect(m_lnb->lineEdit(), &QLineEdit::textEdited, this, [this] { fillTones(-1); });

    auto* grid = makeFormGrid();
    int row = 0;
    // Creates the label for the control in m_labels[row] and puts it in column 0. An extra widget
    // shares column 1 with the control, and the control takes the spare width.
    auto addRow = [&](QWidget* control, QWidget* extra = nullptr) {
        m_labels[static_cast<std::size_t>(row)] = formLabel(this, control);
        grid->addWidget(m_labels[static_cast<std::size_t>(row)], row, 0);
        if (extra) {
            auto* pair = new QHBoxLayout;
            pair->setSpacing(6);
            pair->addWidget(control, 1);
            pair->addWidget(extra);
            grid->addLayout(pair, row, 1);
        } else {
            grid->addWidget(control, row, 1);
        }
        control->setMinimumWidth(extra ? kFieldWidth - 70 : kFieldWidth);
        ++row;
    };
    // The order here fixes both the rows and the m_labels index that retranslate writes: 0 is the
    // name and 7 the motor position. Reordering one without the other gives rows the wrong labels.
    for (QWidget* control : std::initializer_list<QWidget*>{
             m_name, m_position, m_lnb, m_tone, m_diseqc, m_diseqc11, m_lnbPower, m_motor})
        addRow(control, control == m_position ? m_hemisphere : nullptr);

    connect(m_save, &QPushButton::clicked, this, &SatelliteDialog::save);
    layOutForm(*this, grid, m_save, m_exit);
    // This runs after the rows are built, because retranslate writes into the labels that addRow
    // created.
    retranslate();
    m_name->setFocus();
}

void SatelliteDialog::retranslate()
{
    setWindowTitle(tr("Edit Satellite Info"));
    setFormLabel(m_labels[0], tr("Satellite Name :"));
    //: The satellite's orbital position, in degrees East or West.
    setFormLabel(m_labels[1], tr("Position :"));
    setFormLabel(m_labels[2], tr("LNB :"));
    //: The 22 kHz tone the receiver sends to the LNB.
    setFormLabel(m_labels[3], tr("22 KHz :"));
    setFormLabel(m_labels[4], tr("DiSEqC :"));
    setFormLabel(m_labels[5], tr("DiSEqC 1.1 :"));
    setFormLabel(m_labels[6], tr("LNB power :"));
    //: The position number stored in a DiSEqC motor (1 to 47).
    setFormLabel(m_labels[7], tr("Satelite position :"));
    //: Short for East, after the orbital position.
    m_hemisphere->setItemText(0, tr("E"));
    //: Short for West, after the orbital position.
    m_hemisphere->setItemText(1, tr("W"));
    m_hemisphere->setAccessibleName(tr("Hemisphere"));
    // The list is at least 64 wide, or wider when the translated letters need more room.
    m_hemisphere->setFixedWidth(std::max(64, m_hemisphere->sizeHint().width()));

    // A typed oscillator stays as it was typed.
    const QString lnbText = m_lnb->currentText();
    // The text counts as typed when no entry is selected or the edit text differs from the
    // selected entry. Re-translating the entries must not overwrite such text, so it is put back
    // afterwards.
    const bool typed =
        m_lnb->currentIndex() < 0 || lnbText != m_lnb->itemText(m_lnb->currentIndex());
    retranslateList(*m_lnb, lnbChoices());
    if (typed)
        m_lnb->setEditText(lnbText);
    // This guards the case where no tone list has been filled yet. The constructor calls fillTones
    // before retranslate.
    if (m_tones)
        retranslateList(*m_tone, *m_tones);
    retranslateList(*m_diseqc, diseqcChoices());
    retranslateList(*m_diseqc11, diseqc11Choices());
    retranslateList(*m_lnbPower, lnbPowerChoices());

    //: A button: stores the values and closes the dialog.
    m_save->setText(tr("save"));
    //: A button: closes the dialog without storing.
    m_exit->setText(tr("exit"));
}

void SatelliteDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void SatelliteDialog::fillTones(int lnbChoice)
{
    // The entry list is remembered so retranslate can re-translate the same entries later. Every
    // LNB change resets the selection to the first tone.
    m_tones = &toneChoices(lnbChoice);
    fillList(*m_tone, *m_tones);
    m_tone->setCurrentIndex(0);
}

SatelliteForm SatelliteDialog::form() const
{
    SatelliteForm form;
    form.name = m_name->text().toStdString();
    form.position = m_position->text().toStdString();
    form.west = m_hemisphere->currentIndex() == 1;
    // A chosen entry is the English choice, whatever the language shows.
    const int lnb = m_lnb->findText(m_lnb->currentText());
    form.lnbText =
        lnb >= 0 ? lnbChoices()[static_cast<std::size_t>(lnb)] : m_lnb->currentText().toStdString();
    form.lnbChoice = lnbChoiceOf(form.lnbText);
    form.tone = m_tone->currentIndex();
    form.diseqc = m_diseqc->currentIndex();
    form.diseqc11 = m_diseqc11->currentIndex();
    form.lnbPower = m_lnbPower->currentIndex();
    form.motorPosition = m_motor->text().toStdString();
    return form;
}

// Maps a refusal's field to the control that gets focus. Fields without a control here give
// nullptr.
QWidget* SatelliteDialog::control(FormField field) const
{
    switch (field) {
    case FormField::Name:
        return m_name;
    case FormField::Position:
        return m_position;
    case FormField::Lnb:
        return m_lnb;
    case FormField::MotorPosition:
        return m_motor;
    default:
        return nullptr;
    }
}

// The checks run against the channel data, this satellite's id and the name pair. m_values is
// written only when the check accepts, right before accept().
void SatelliteDialog::save()
{
    const auto check = checkSatelliteForm(form(), m_chdata, m_ownId, m_nameTarget.replaced,
                                          m_nameTarget.defaultSet);
    if (!check.accepted()) {
        m_prompter.message(check.refusal().text);
        focusControl(control(check.refusal().focus));
        return;
    }
    m_values = check.values();
    accept();
}

} // namespace tt
