// Where a window opened from another one appears: beside it or over its
// middle, on the screen that window is on, wholly inside the part of that
// screen the desktop leaves free (panels excluded) wherever it fits.
//
// Positions are the windows' outer rectangles, frame included. A window
// that has never been shown has no frame yet; it is taken to get the frame
// its owner has. Where windows cannot place themselves (Wayland) the
// position asked for is ignored and the compositor places the window by its
// transient parent, which Qt gives a window made with a parent.
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace taz {

// `preferred` moved into `area` as far as needed; where it is wider or
// taller than `area`, its left or top edge is `area`'s.
QRect KeptInside(const QRect& preferred, const QRect& area);

// The outer rectangle for a window of outer size `size` beside `owner` (an
// outer rectangle) on a screen whose free area is `area`: to the right of
// the owner, top edges level, when it fits there; else to its left; else
// centred over it. Kept inside `area`.
QRect BesidePlace(const QSize& size, const QRect& owner, const QRect& area);

// Moves the top-level `window` beside `owner`'s window (BesidePlace), on
// that window's screen.
void PlaceBeside(QWidget& window, const QWidget& owner);

// Moves the top-level `window` so that its centre is the centre of
// `owner`'s window, kept inside the free area of that window's screen.
void CentreOver(QWidget& window, const QWidget& owner);

}  // namespace taz
