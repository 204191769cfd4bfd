#pragma once

#include "grid/grid_cell_base.h"

#include <memory>

namespace tt {

class CGridDefaultCell;

// An ordinary cell. Format, font and margin stay "unset" until given, so they follow
// the default cell of the cell's kind even when that default changes later.
class CGridCell : public CGridCellBase
{
public:
    explicit CGridCell(const CGridDefaultCell* defaults = nullptr) : m_defaults(defaults) {}
    CGridCell(const CGridCell& other);
    CGridCell& operator=(const CGridCell& other);
    ~CGridCell() override;

    QString text() const override { return m_text; }
    void setText(const QString& text) override { m_text = text; }
    int image() const override { return m_image; }
    void setImage(int image) override { m_image = image; }
    unsigned format() const override;
    void setFormat(unsigned format) override
    {
        m_format = format;
        m_formatSet = true;
    }
    unsigned state() const override { return m_state; }
    void setState(unsigned state) override { m_state = state; }
    std::uint32_t textColour() const override { return m_textColour; }
    void setTextColour(std::uint32_t colour) override { m_textColour = colour; }
    std::uint32_t backColour() const override { return m_backColour; }
    void setBackColour(std::uint32_t colour) override { m_backColour = colour; }
    QFont font() const override;
    void setFont(const QFont& font) override;
    int margin() const override;
    void setMargin(int margin) override { m_margin = margin; }

    // Direct access for the grid's hot paths (no copies).
    const QString& textRef() const { return m_text; }
    const CGridDefaultCell* defaults() const { return m_defaults; }
    void setDefaults(const CGridDefaultCell* defaults) { m_defaults = defaults; }

protected:
    QString m_text;
    int m_image = -1;
    unsigned m_format = GridFormat::Default;
    bool m_formatSet = false;
    unsigned m_state = 0;
    std::uint32_t m_textColour = kGridDefaultColour;
    std::uint32_t m_backColour = kGridDefaultColour;
    int m_margin = -1; // -1: the default cell's margin
    std::unique_ptr<QFont> m_font;
    const CGridDefaultCell* m_defaults = nullptr;
};

} // namespace tt
