#include "editors/ui/transponder_dialog.h"

#include "base/prompter.h"
#include "editors/ui/form_widgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tt {
namespace {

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
      m_save(new QPushButton(form ? QStringLiteral("save") : QStringLiteral("Add"), this)),
      m_exit(new QPushButton(QStringLiteral("exit"), this))
{
    setWindowTitle(form ? QStringLiteral("Edit Transponder Info")
                        : QStringLiteral("Add Transponder"));
    useDialogTitleBar(*this);

    m_frequency->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_symbolRate->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fillList(*m_system, deliverySystemChoices());
    fillList(*m_polarisation, polarisationChoices());
    fillList(*m_pilot, pilotChoices());
    m_fec->setMaxVisibleItems(14);
    if (form) {
        m_frequency->setText(QString::fromStdString(form->frequency));
        m_symbolRate->setText(QString::fromStdString(form->symbolRate));
        m_system->setCurrentIndex(form->system);
        fillList(*m_fec, fecChoices(form->system));
        m_fec->setCurrentIndex(form->fec);
        m_polarisation->setCurrentIndex(form->polarisation);
        m_pilot->setCurrentIndex(form->pilot);
    }
    // Another delivery system brings its FEC list, nothing selected.
    connect(m_system, &QComboBox::activated, this,
            [this](int system) { fillList(*m_fec, fecChoices(system)); });

    auto* grid = makeFormGrid();
    grid->addWidget(formLabel("Frequency :", this, m_frequency), 0, 0);
    grid->addWidget(m_frequency, 0, 1, 1, 2);
    grid->addWidget(formLabel("Symbol Rate :", this, m_symbolRate), 1, 0);
    grid->addWidget(m_symbolRate, 1, 1, 1, 2);
    grid->addWidget(formLabel("FEC :", this, m_fec), 2, 0);
    grid->addWidget(m_system, 2, 1);
    grid->addWidget(m_fec, 2, 2);
    grid->addWidget(formLabel("Polar :", this, m_polarisation), 3, 0);
    grid->addWidget(m_polarisation, 3, 1, 1, 2);
    grid->addWidget(formLabel("Pilot :", this, m_pilot), 4, 0);
    grid->addWidget(m_pilot, 4, 1, 1, 2);
    m_system->setAccessibleName(QStringLiteral("Delivery system"));
    m_system->setMinimumWidth(90);
    m_fec->setMinimumWidth(110);
    m_frequency->setMinimumWidth(kFieldWidth);

    connect(m_save, &QPushButton::clicked, this, &TransponderDialog::save);
    layOutForm(*this, grid, m_save, m_exit);
    m_frequency->setFocus();
}

TransponderForm TransponderDialog::form() const
{
    TransponderForm form;
    form.frequency = m_frequency->text().toStdString();
    form.symbolRate = m_symbolRate->text().toStdString();
    form.system = m_system->currentIndex();
    form.fec = m_fec->currentIndex();
    form.polarisation = m_polarisation->currentIndex();
    form.pilot = m_pilot->currentIndex();
    return form;
}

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
