/*
 * Converts between twips, which callers use, and the pixels of the framed window, while Qt resizes
 * only the client area. Each setter checks and rounds its value, applies it, then records twips
 * and pixels together; Read hands the recorded twips back while the pixels still match. frame_
 * holds the margins the client size was last computed with. The event filter calls FollowFrame
 * when they may have changed, and it refits the client area and the minimum so that the outer size
 * holds.
 */
#include "ui/toolkit/outer_geometry.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "app/errors.h"
#include "ui/toolkit/twips.h"

namespace taz {
namespace {

constexpr float kLargestPixel = 32767;

// Throws before the caller has touched the window or its records. The range is checked before
// rounding, so lround's result fits an int. A size of -0.4 pixels fails although it would round to
// 0.
int CheckedPixels(float twips, float twipsPerPixel, bool isSize) {
  if (!std::isfinite(twips)) throw Failure(kErrInvalidPropertyValue);
  const float pixels = twips / twipsPerPixel;
  if (std::fabs(pixels) > kLargestPixel || (isSize && pixels < 0)) {
    throw Failure(kErrInvalidPropertyValue);
  }
  return static_cast<int>(std::lround(pixels));
}

int FrameWidth(const QMargins& m) {
  return m.left() + m.right();
}
int FrameHeight(const QMargins& m) {
  return m.top() + m.bottom();
}

}  // namespace

bool WindowsPlaceThemselves(const QString& platformName) {
  return !platformName.startsWith(QLatin1String("wayland"));
}

OuterGeometry::OuterGeometry(QWidget& window, bool placesWindow)
    : QObject(&window), window_(window), placesWindow_(placesWindow) {
  frame_ = Frame();
  window_.installEventFilter(this);
}

// QRect's right and bottom are inclusive, but the extra pixel cancels out in the differences. An
// unframed window gives four zeros.
QMargins OuterGeometry::Frame() const {
  const QRect outer = window_.frameGeometry();
  const QRect client = window_.geometry();
  return QMargins(client.left() - outer.left(), client.top() - outer.top(),
                  outer.right() - client.right(), outer.bottom() - client.bottom());
}

bool OuterGeometry::IsNormalState() const {
  return !(window_.windowState() &
           (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

void OuterGeometry::KeepNormalGeometry() {
  if (IsNormalState()) normalGeometry_ = CurrentGeometry();
}

// The taz:: prefix is needed here: without it the method would call itself.
float OuterGeometry::TwipsPerPixelX() const {
  return taz::TwipsPerPixelX();
}

float OuterGeometry::TwipsPerPixelY() const {
  return taz::TwipsPerPixelY();
}

int OuterGeometry::OuterPixels(Part part) const {
  const QRect outer = window_.frameGeometry();
  switch (part) {
    case kLeft:
      return outer.x();
    case kTop:
      return outer.y();
    case kWidth:
      return outer.width();
    case kHeight:
      return outer.height();
  }
  return 0;
}

float OuterGeometry::Read(Part part) const {
  const Given& given = given_[part];
  // An unapplied position has no window pixels to match, so the given value stands wherever the
  // window is.
  if (!placesWindow_ && (part == kLeft || part == kTop) && given.valid) return given.twips;
  const int pixels = OuterPixels(part);
  // At 15 twips per pixel, 1000 twips round to 67 pixels; while the window has 67, this gives
  // 1000, not 1005.
  if (given.valid && given.pixels == pixels) return given.twips;
  const float perPixel =
      (part == kLeft || part == kWidth) ? taz::TwipsPerPixelX() : taz::TwipsPerPixelY();
  return static_cast<float>(pixels) * perPixel;
}

void OuterGeometry::Remember(Part part, float twips, int pixels) {
  given_[part] = Given{twips, pixels, true};
}

float OuterGeometry::Left() const {
  return Read(kLeft);
}
float OuterGeometry::Top() const {
  return Read(kTop);
}
float OuterGeometry::Width() const {
  return Read(kWidth);
}
float OuterGeometry::Height() const {
  return Read(kHeight);
}

void OuterGeometry::SetLeft(float twips) {
  const int x = CheckedPixels(twips, taz::TwipsPerPixelX(), false);
  // move and pos both count from the frame's corner, so the other coordinate stays put.
  if (placesWindow_) window_.move(x, window_.pos().y());
  Remember(kLeft, twips, x);
}

void OuterGeometry::SetTop(float twips) {
  const int y = CheckedPixels(twips, taz::TwipsPerPixelY(), false);
  if (placesWindow_) window_.move(window_.pos().x(), y);
  Remember(kTop, twips, y);
}

// The room a window may take: the screen it opens on, less the desktop's
// panels; none known without a screen.
QSize ScreenRoom(const QWidget& window) {
  const QScreen* screen = window.screen();
  return screen != nullptr ? screen->availableGeometry().size() : QSize();
}

void OuterGeometry::SetWidth(float twips) {
  int outer = CheckedPixels(twips, taz::TwipsPerPixelX(), true);
  // A window larger than the screen could never be seen whole or moved: it
  // opens at the screen's size.
  if (const QSize room = ScreenRoom(window_); room.isValid() && outer > room.width()) {
    outer = room.width();
    // The twips are cut as well, so that Width reads back the size applied and not the one asked
    // for.
    twips = static_cast<float>(outer) * taz::TwipsPerPixelX();
  }
  // Uses the stored frame_, not a fresh Frame(), because FollowFrame adds the same margins back to
  // recover the outer size.
  window_.resize(std::max(0, outer - FrameWidth(frame_)), window_.height());
  Remember(kWidth, twips, outer);
  // Runs after Remember, so a handler that reads Width gets the new value.
  if (!window_.isVisible() && sizeSetWhileHidden_) sizeSetWhileHidden_();
}

void OuterGeometry::SetHeight(float twips) {
  int outer = CheckedPixels(twips, taz::TwipsPerPixelY(), true);
  if (const QSize room = ScreenRoom(window_); room.isValid() && outer > room.height()) {
    outer = room.height();
    twips = static_cast<float>(outer) * taz::TwipsPerPixelY();
  }
  window_.resize(window_.width(), std::max(0, outer - FrameHeight(frame_)));
  Remember(kHeight, twips, outer);
  if (!window_.isVisible() && sizeSetWhileHidden_) sizeSetWhileHidden_();
}

void OuterGeometry::SetMinimumSize(float widthTwips, float heightTwips) {
  // Both sizes are checked before the assignment, so a failure keeps the old minimum.
  minimumOuter_ = QSize(CheckedPixels(widthTwips, taz::TwipsPerPixelX(), true),
                        CheckedPixels(heightTwips, taz::TwipsPerPixelY(), true));
  ApplyMinimum();
}

void OuterGeometry::ApplyMinimum() {
  if (!minimumOuter_.isValid()) return;
  window_.setMinimumSize(std::max(0, minimumOuter_.width() - FrameWidth(frame_)),
                         std::max(0, minimumOuter_.height() - FrameHeight(frame_)));
}

void OuterGeometry::FollowFrame() {
  const QMargins frame = Frame();
  if (frame == frame_) return;
  // Must be computed before frame_ changes: a client 800 wide set without a frame is 800 outside,
  // and becomes 790 once margins of 5 and 5 appear.
  const QSize outer(window_.width() + FrameWidth(frame_), window_.height() + FrameHeight(frame_));
  // Stored before any resize, since the resize event comes back through eventFilter and must find
  // nothing left to do.
  frame_ = frame;
  // Comes before the resize because the old minimum, fitted to a thinner frame, could stop the
  // client area from shrinking.
  ApplyMinimum();
  if (!IsNormalState()) return;
  // Read before the resize, which may shift the window.
  const QPoint corner = window_.pos();
  window_.resize(std::max(0, outer.width() - FrameWidth(frame)),
                 std::max(0, outer.height() - FrameHeight(frame)));
  // A resize places the client area, and some platforms then push a client
  // area that starts left of the screen back on it: the frame goes back where
  // it was placed.
  if (!placesWindow_) return;
  if (QWindow* handle = window_.windowHandle()) handle->setFramePosition(corner);
}

bool OuterGeometry::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &window_) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::Show:
      // While Qt shows a window the geometries pass through states that are
      // neither the old nor the new one; the frame is looked at once the
      // showing is over.
      QTimer::singleShot(0, this, [this] { FollowFrame(); });
      break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowStateChange:
      // Until the native window is visible its frame is not final, so earlier moves and resizes
      // are ignored.
      if (window_.windowHandle() && window_.windowHandle()->isVisible()) FollowFrame();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace taz
