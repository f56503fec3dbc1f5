// Speaks a short text to a screen reader without moving the focus and
// without changing what the window shows.
//
// Qt 6.4 has no announcement event. Over AT-SPI the announcer is a status
// bar of no size holding a notification; each announcement renames the
// notification and shows it anew, and a reader such as Orca speaks a
// notification that is shown, whichever control has the focus. Inside a
// status bar it speaks the text alone, with no "notification" before it.
#pragma once

#include <QString>
#include <QWidget>

namespace taz {

class AnnouncementNote;

class Announcer : public QWidget {
  Q_OBJECT

 public:
  // A child of `window`, of no size, never a tab stop.
  explicit Announcer(QWidget& window);

  // `text` is spoken once; an empty text is not spoken. The same text twice
  // is spoken twice.
  void Announce(const QString& text);
  // The text last announced (what a reader reads as the notification's
  // name), for tests.
  QString LastAnnouncement() const;

 private:
  AnnouncementNote* note_;
};

}  // namespace taz
