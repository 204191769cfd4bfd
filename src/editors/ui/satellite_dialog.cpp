#include "editors/ui/satellite_dialog.h"

#include "base/prompter.h"
#include "editors/ui/form_widgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tt {
namespace {

constexpr int kFieldWidth = 190;

} // namespace

SatelliteDialog::SatelliteDialog(const SatelliteForm& form, const Image& chdata,
                                 std::uint16_t ownId, NameTarget name, Prompter& prompter,
                                 QWidget* parent)
    : QDialog(parent), m_chdata(chdata), m_ownId(ownId), m_nameTarget(std::move(name)),
      m_prompter(prompter), m_name(new QLineEdit(this)), m_position(new QLineEdit(this)),
      m_hemisphere(new QComboBox(this)), m_lnb(new QComboBox(this)), m_tone(new QComboBox(this)),
      m_diseqc(new QComboBox(this)), m_diseqc11(new QComboBox(this)),
      m_lnbPower(new QComboBox(this)), m_motor(new QLineEdit(this)),
      m_save(new QPushButton(QStringLiteral("save"), this)),
      m_exit(new QPushButton(QStringLiteral("exit"), this))
{
    setWindowTitle(QStringLiteral("Edit Satellite Info"));
    useDialogTitleBar(*this);

    m_position->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_motor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fillList(*m_hemisphere, {"E", "W"});
    m_lnb->setEditable(true);
    m_lnb->setInsertPolicy(QComboBox::NoInsert);
    fillList(*m_lnb, lnbChoices());
    fillList(*m_diseqc, diseqcChoices());
    fillList(*m_diseqc11, diseqc11Choices());
    fillList(*m_lnbPower, lnbPowerChoices());
    m_diseqc11->setMaxVisibleItems(17);

    m_name->setText(QString::fromStdString(form.name));
    m_position->setText(QString::fromStdString(form.position));
    m_hemisphere->setCurrentIndex(form.west ? 1 : 0);
    if (form.lnbChoice >= 0)
        m_lnb->setCurrentIndex(form.lnbChoice);
    else
        m_lnb->setEditText(QString::fromStdString(form.lnbText));
    fillTones(form.lnbChoice);
    m_tone->setCurrentIndex(form.tone);
    m_diseqc->setCurrentIndex(form.diseqc);
    m_diseqc11->setCurrentIndex(form.diseqc11);
    m_lnbPower->setCurrentIndex(form.lnbPower);
    m_motor->setText(QString::fromStdString(form.motorPosition));

    // Choosing an LNB refills the 22 kHz list for it; typing an oscillator gives Off/On.
    connect(m_lnb, &QComboBox::activated, this, [this](int index) { fillTones(index); });
    connect(m_lnb->lineEdit(), &QLineEdit::textEdited, this, [this] { fillTones(-1); });

    auto* grid = makeFormGrid();
    int row = 0;
    auto addRow = [&](const char* text, QWidget* control, QWidget* extra = nullptr) {
        grid->addWidget(formLabel(text, this, control), row, 0);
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
    addRow("Satellite Name :", m_name);
    addRow("Position :", m_position, m_hemisphere);
    addRow("LNB :", m_lnb);
    addRow("22 KHz :", m_tone);
    addRow("DiSEqC :", m_diseqc);
    addRow("DiSEqC 1.1 :", m_diseqc11);
    addRow("LNB power :", m_lnbPower);
    addRow("Satelite position :", m_motor);
    m_hemisphere->setFixedWidth(64);
    m_hemisphere->setAccessibleName(QStringLiteral("Hemisphere"));

    connect(m_save, &QPushButton::clicked, this, &SatelliteDialog::save);
    layOutForm(*this, grid, m_save, m_exit);
    m_name->setFocus();
}

void SatelliteDialog::fillTones(int lnbChoice)
{
    fillList(*m_tone, toneChoices(lnbChoice));
    m_tone->setCurrentIndex(0);
}

SatelliteForm SatelliteDialog::form() const
{
    SatelliteForm form;
    form.name = m_name->text().toStdString();
    form.position = m_position->text().toStdString();
    form.west = m_hemisphere->currentIndex() == 1;
    form.lnbText = m_lnb->currentText().toStdString();
    form.lnbChoice = lnbChoiceOf(form.lnbText);
    form.tone = m_tone->currentIndex();
    form.diseqc = m_diseqc->currentIndex();
    form.diseqc11 = m_diseqc11->currentIndex();
    form.lnbPower = m_lnbPower->currentIndex();
    form.motorPosition = m_motor->text().toStdString();
    return form;
}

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
