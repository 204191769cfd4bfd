/*
 * Copying and the getters that fall back on the cell's default cell. Format, font and margin
 * answer the cell's own value once it is set, and the default cell's value otherwise, so a later
 * change to a default still shows in the cells left unset. A copy carries its own font object and
 * points at the same default cell.
 */
#include "grid/grid_cell.h"

#include "grid/grid_default_cell.h"

namespace tt {

CGridCell::CGridCell(const CGridCell& other)
    : CGridCellBase(other), m_text(other.m_text), m_image(other.m_image), m_format(other.m_format),
      m_formatSet(other.m_formatSet), m_state(other.m_state), m_textColour(other.m_textColour),
      m_backColour(other.m_backColour), m_margin(other.m_margin),
      m_font(other.m_font ? std::make_unique<QFont>(*other.m_font) : nullptr),
      m_defaults(other.m_defaults)
{
}

CGridCell& CGridCell::operator=(const CGridCell& other)
{
    if (this != &other) {
        // The assignment builds a whole copy first, which deep-copies the font through the copy
        // constructor, then moves its parts in.
        CGridCell copy(other);
        m_text = std::move(copy.m_text);
        m_image = copy.m_image;
        m_format = copy.m_format;
        m_formatSet = copy.m_formatSet;
        m_state = copy.m_state;
        m_textColour = copy.m_textColour;
        m_backColour = copy.m_backColour;
        m_margin = copy.m_margin;
        m_font = std::move(copy.m_font);
        m_defaults = copy.m_defaults;
    }
    return *this;
}

CGridCell::~CGridCell() = default;

unsigned CGridCell::format() const
{
    if (m_formatSet || !m_defaults)
        return m_format;
    return m_defaults->format();
}

QFont CGridCell::font() const
{
    if (m_font)
        return *m_font;
    if (m_defaults)
        return m_defaults->font();
    return QFont();
}

void CGridCell::setFont(const QFont& font)
{
    m_font = std::make_unique<QFont>(font);
}

int CGridCell::margin() const
{
    // A negative margin means unset. With no default cell it reads as 0, so -1 gives 0 and 4 gives
    // 4.
    if (m_margin >= 0 || !m_defaults)
        return m_margin < 0 ? 0 : m_margin;
    return m_defaults->margin();
}

} // namespace tt
