// Where a window opened from another one appears: beside it or over its
// middle, on the screen that window is on, wholly inside the part of that
// screen the desktop leaves free (panels excluded) wherever it fits.
//
// Positions are the windows' outer rectangles, frame included. A window
// that has never been shown has no frame yet; it is taken to get the frame
// its owner has. Where windows cannot place themselves (Wayland) the
// position asked for is ignored and the compositor places the window by its
// transient parent: Qt makes a window with a parent transient for it (on
// X11 a dialog-type window only).
#pragma once

class QWidget;

namespace taz {

// Moves the top-level `window` beside `owner`'s window, on that window's
// screen: to its right, top edges level, when it fits there; else to its
// left; else centred over it.
void PlaceBeside(QWidget& window, const QWidget& owner);

// Moves the top-level `window` so that its centre is the centre of
// `owner`'s window, kept inside the free area of that window's screen.
void CentreOver(QWidget& window, const QWidget& owner);

}  // namespace taz
