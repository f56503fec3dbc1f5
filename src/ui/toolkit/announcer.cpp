#include "ui/toolkit/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "ui/toolkit/accessibility.h"

namespace taz {

class AnnouncementNote : public QWidget {
  Q_OBJECT

 public:
  explicit AnnouncementNote(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AnnouncementNote"));
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(0, 0);
  }
};

namespace {

QAccessibleInterface* Factory(const QString& className, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (className == QLatin1String("taz::Announcer")) {
    return new QAccessibleWidget(widget, QAccessible::StatusBar);
  }
  if (className == QLatin1String("taz::AnnouncementNote")) {
    return new QAccessibleWidget(widget, QAccessible::Notification);
  }
  // Null leaves every other widget to the remaining factories and Qt's own objects.
  return nullptr;
}

void InstallFactoryOnce() {
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
}

}  // namespace

Announcer::Announcer(QWidget& window) : QWidget(&window) {
  InstallFactoryOnce();
  // The window speaks through it: a reader that connects once the window
  // is active is told so.
  RetellActiveWindowWhenReaderConnects();
  setObjectName(QStringLiteral("Announcer"));
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFixedSize(0, 0);
  note_ = new AnnouncementNote(this);
  note_->hide();
}

void Announcer::Announce(const QString& text) {
  if (text.isEmpty()) return;
  // Hidden first, so that showing it is a change a reader is told of.
  note_->hide();
  // Set while the note is hidden, so the new name is in place when it shows.
  note_->setAccessibleName(text);
  note_->show();
}

// Empty until the first announcement; an empty text never replaces the last one.
QString Announcer::LastAnnouncement() const {
  return note_->accessibleName();
}

}  // namespace taz

#include "announcer.moc"
