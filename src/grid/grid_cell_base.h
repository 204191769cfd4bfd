#pragma once

#include "grid/grid_types.h"

#include <QFont>
#include <QString>

#include <cstdint>

class QPainter;
class QRect;

namespace tt {

class CGridCtrl;

// What every cell of a grid offers: its contents, format, state, colours, font and
// margin, and how it draws itself. Getters return the effective value, so a cell
// left at its kind's default answers with the default cell's value.
class CGridCellBase
{
public:
    virtual ~CGridCellBase() = default;

    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;
    virtual int image() const = 0;
    virtual void setImage(int image) = 0;
    virtual unsigned format() const = 0;
    virtual void setFormat(unsigned format) = 0;
    virtual unsigned state() const = 0;
    virtual void setState(unsigned state) = 0;
    // 0xRRGGBB or kGridDefaultColour; the getters resolve nothing, drawing does.
    virtual std::uint32_t textColour() const = 0;
    virtual void setTextColour(std::uint32_t colour) = 0;
    virtual std::uint32_t backColour() const = 0;
    virtual void setBackColour(std::uint32_t colour) = 0;
    virtual QFont font() const = 0;
    virtual void setFont(const QFont& font) = 0;
    virtual int margin() const = 0;
    virtual void setMargin(int margin) = 0;

    // Selected and focused are the grid's to answer (CGridCtrl::isCellSelected, focusCell).
    bool isFixed() const { return (state() & GridState::Fixed) != 0; }

    // Draws the cell into rect (the cell without its grid lines): background, focus
    // frame or fixed-cell edge, image, then text.
    virtual void draw(QPainter& painter, const CGridCtrl& grid, int row, int column,
                      const QRect& rect) const;
};

} // namespace tt
