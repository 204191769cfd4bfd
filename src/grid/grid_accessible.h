#pragma once

#include "grid/grid_types.h"

class QAccessibleEvent;
class QObject;
class QString;

namespace tt {

class CGridCtrl;

// A grid as assistive technology (a screen reader through AT-SPI on Linux) sees it: a table
// whose rows and columns are the ordinary ones, whose header (fixed) rows give the column
// headers (else the grid's column names describe the columns), and whose cells speak their text as
// drawn, an image cell the meaning of its image. A cell asked for makes its own row only, never the
// whole table.
//
// The grid's children are all its cells, fixed ones included, row by row; a cell's child index
// is row * columnCount() + column.

// Registers the factory that gives every CGridCtrl its table interface; more calls do nothing.
// The grid's constructor calls it.
void installGridAccessibility();

// What a screen reader says for a cell: its image's name, then its text without the padding
// blanks around it.
QString gridCellSpeech(const CGridCtrl& grid, int row, int column);

// The events a grid sends while assistive technology listens; each does nothing otherwise.
namespace gridAccessibility {
// Whether anyone listens: a client through the platform, or a test's sink.
bool listening();
// Test hook: the grids' events go to sink instead of the platform (which the offscreen
// platform does not have); null hands them to the platform again.
using EventSink = void (*)(QAccessibleEvent* event);
void setEventSink(EventSink sink);

// The keyboard focus is on the grid and on this cell (after a move or when the grid got it),
// or comes back to it; the caller knows which. False when nothing was sent.
bool focusCell(CGridCtrl& grid, GridCellId cell);
// The selection changed: one event for the grid, and an addition to or removal from the
// selection for every cell a client has asked about whose selected state changed.
void selectionChanged(CGridCtrl& grid);
// Rows or columns came or went, or everything was replaced.
void shapeChanged(CGridCtrl& grid);
// The contents of rows first..last may have changed (rows made again when needed).
void rowsChanged(CGridCtrl& grid, int first, int last);
// A cell's text or image changed.
void cellChanged(CGridCtrl& grid, int row, int column);
// The name of a control that goes with a grid changed (the status line under a list, whose
// text is its name): told the way the grids' events are.
void nameChanged(QObject& control);
} // namespace gridAccessibility

} // namespace tt
