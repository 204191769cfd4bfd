#pragma once

#include <Qt>

#include <initializer_list>
#include <vector>

class QWidget;

namespace tt {

// The controls a window places by hand, in left-to-right coordinates. Right to left shows
// each one mirrored within its own parent's width, so nested containers mirror level by
// level. Mirroring twice restores: code that places controls first goes back to left to
// right, places them, then shows the current direction again.
class HandPlacement
{
public:
    // Joins in their left-to-right places; the others go back to left to right first.
    void add(std::initializer_list<QWidget*> controls);

    void toLeftToRight();
    // Mirrored when `direction` is right to left, left to right otherwise.
    void showIn(Qt::LayoutDirection direction);
    bool mirrored() const { return m_mirrored; }

private:
    void mirror(bool on);

    std::vector<QWidget*> m_controls;
    bool m_mirrored = false;
};

} // namespace tt
