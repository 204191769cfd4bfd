#pragma once

#include <QString>
#include <QWidget>

#include <array>

class QLineEdit;

namespace tt {

// An IPv4 address field: four parts of 0..255 separated by dots. Typing a dot or a
// third digit moves to the next part; a dot typed right after a third digit moved on is
// taken as that move, so a whole dotted address can be typed over a filled field.
// Backspace in an empty part moves back; pasting a dotted address fills all four parts.
class Ipv4Edit : public QWidget
{
    Q_OBJECT

public:
    explicit Ipv4Edit(QWidget* parent = nullptr);

    // Fills the parts from a dotted text; anything that is not four numbers leaves it blank.
    void setText(const QString& dotted);
    // The dotted text of the four parts; all four blank give "". A blank part stays blank
    // ("10..0.1"), so such a field yields a text that is no address.
    QString text() const;

    QLineEdit* part(int index) const { return m_parts[static_cast<std::size_t>(index)]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    std::array<QLineEdit*, 4> m_parts{};
    // The part a third digit just moved to, until a key is typed there or it loses focus.
    int m_advancedTo = -1;
};

} // namespace tt
