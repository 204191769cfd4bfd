/*
 * Shows a transponder's stored values for editing, or empty controls for adding one, and on save
 * runs checkTransponderForm with the satellite id and the edited transponder's own table position.
 * The FEC list depends on the delivery system. It is filled from fecChoices(system) when a form is
 * given or when the user picks a system, so in add mode it stays empty until a system is chosen.
 * retranslate sets every text, runs again on LanguageChange, and uses m_adding to choose the title
 * and the save button's text. save closes with the checked values, or shows the refusal and
 * focuses its control.
 */
#include "editors/ui/transponder_dialog.h"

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

// Minimum width of the frequency field. Because the field spans both control columns, this also
// sets the width of the grid's control area.
constexpr int kFieldWidth = 170;

} // namespace

TransponderDialog::TransponderDialog(const std::optional<TransponderForm>& form,
                                     const Image& chdata, std::uint16_t satelliteId,
                                     std::optional<int> ownPosition, Prompter& prompter,
                                     QWidget* parent)
    : QDialog(parent), m_chdata(chdata), m_satelliteId(satelliteId), m_ownPosition(ownPosition),
      m_prompter(prompter), m_frequency(new QLineEdit(this)), m_symbolRate(new QLineEdit(this)),
      m_system(new QComboBox(this)), m_fec(new QComboBox(this)),
      m_polarisation(new QComboBox(this)), m_pilot(new QComboBox(this)),
      m_save(new QPushButton(this)), m_exit(new QPushButton(this)), m_adding(!form)
{
    useDialogTitleBar(*this);

    m_frequency->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_symbolRate->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fillList(*m_system, deliverySystemChoices());
    fillList(*m_polarisation, polarisationChoices());
    fillList(*m_pilot, pilotChoices());
    m_fec->setMaxVisibleItems(14);
    // Their entries change with the language, so their widths follow.
    for (QComboBox* list : {m_polarisation, m_pilot})
        list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // With no form, nothing is loaded here: the fields start empty and the FEC list stays
    // unfilled.
    if (form) {
        m_frequency->setText(QString::fromStdString(form->frequency));
        m_symbolRate->setText(QString::fromStdString(form->symbolRate));
        m_system->setCurrentIndex(form->system);
        // The FEC list is filled for the stored system before its index is set; setting an index
        // on the still empty list would select nothing.
        fillList(*m_fec, fecChoices(form->system));
        m_fec->setCurrentIndex(form->fec);
        m_polarisation->setCurrentIndex(form->polarisation);
        m_pilot->setCurrentIndex(form->pilot);
    }
    // Another delivery system brings its FEC list, nothing selected.
    connect(m_system, &QComboBox::activated, this,
            [this](int system) { fillList(*m_fec, fecChoices(system)); });

    auto* grid = makeFormGrid();
    // There are only five labels. The delivery system and FEC lists share row 2 under the FEC
    // label, the system in column 1 and the FEC list in column 2, while every other control spans
    // both columns. Label i sits on row i.
    const std::array<QWidget*, 5> labelled = {m_frequency, m_symbolRate, m_fec, m_polarisation,
                                              m_pilot};
    for (std::size_t i = 0; i < labelled.size(); ++i) {
        m_labels[i] = formLabel(this, labelled[i]);
        grid->addWidget(m_labels[i], static_cast<int>(i), 0);
    }
    grid->addWidget(m_frequency, 0, 1, 1, 2);
    grid->addWidget(m_symbolRate, 1, 1, 1, 2);
    grid->addWidget(m_system, 2, 1);
    grid->addWidget(m_fec, 2, 2);
    grid->addWidget(m_polarisation, 3, 1, 1, 2);
    grid->addWidget(m_pilot, 4, 1, 1, 2);
    // Minimum widths for the two lists that sit side by side on the FEC row.
    m_system->setMinimumWidth(90);
    m_fec->setMinimumWidth(110);
    m_frequency->setMinimumWidth(kFieldWidth);

    connect(m_save, &QPushButton::clicked, this, &TransponderDialog::save);
    layOutForm(*this, grid, m_save, m_exit);
    retranslate();
    m_frequency->setFocus();
}

void TransponderDialog::retranslate()
{
    setWindowTitle(m_adding ? tr("Add Transponder") : tr("Edit Transponder Info"));
    //: In MHz.
    setFormLabel(m_labels[0], tr("Frequency :"));
    //: In kS/s.
    setFormLabel(m_labels[1], tr("Symbol Rate :"));
    //: Forward error correction: the delivery system and the code rate.
    setFormLabel(m_labels[2], tr("FEC :"));
    //: Short for polarisation.
    setFormLabel(m_labels[3], tr("Polar :"));
    //: The DVB-S2 pilot symbols.
    setFormLabel(m_labels[4], tr("Pilot :"));
    m_system->setAccessibleName(tr("Delivery system"));
    // The FEC list is empty in add mode until a system is picked. The current system index names
    // the same list that the constructor or the activated handler filled, so the same entries are
    // re-translated.
    if (m_fec->count() > 0)
        retranslateList(*m_fec, fecChoices(m_system->currentIndex()));
    retranslateList(*m_polarisation, polarisationChoices());
    retranslateList(*m_pilot, pilotChoices());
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

void TransponderDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

TransponderForm TransponderDialog::form() const
{
    TransponderForm form;
    form.frequency = m_frequency->text().toStdString();
    form.symbolRate = m_symbolRate->text().toStdString();
    form.system = m_system->currentIndex();
    // An unfilled FEC list gives index -1, and that is what the check receives.
    form.fec = m_fec->currentIndex();
    form.polarisation = m_polarisation->currentIndex();
    form.pilot = m_pilot->currentIndex();
    return form;
}

// The delivery system list has no case here. Any field not listed gives nullptr.
QWidget* TransponderDialog::control(FormField field) const
{
    switch (field) {
    case FormField::Frequency:
        return m_frequency;
    case FormField::SymbolRate:
        return m_symbolRate;
    case FormField::Fec:
        return m_fec;
    case FormField::Polarisation:
        return m_polarisation;
    case FormField::Pilot:
        return m_pilot;
    default:
        return nullptr;
    }
}

void TransponderDialog::save()
{
    // The own position, which is none when adding, is passed along with the satellite id. m_values
    // is written only when the check accepts.
    const auto check = checkTransponderForm(form(), m_chdata, m_satelliteId, m_ownPosition);
    if (!check.accepted()) {
        m_prompter.message(check.refusal().text);
        focusControl(control(check.refusal().focus));
        return;
    }
    m_values = check.values();
    accept();
}

} // namespace tt
