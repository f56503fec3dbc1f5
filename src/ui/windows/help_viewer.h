// The program's help: the path of its help file, the help of one run (its
// registered file and its one window, which shows the file at its contents
// or at a topic by its context number, comes to the front when already open
// and is closed by the help quit at shutdown).
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <string>
#include <string_view>

class QTextBlock;
class QTextBrowser;
class QObject;
class QUrl;

#include "ui/help_topics.h"

namespace taz {

inline constexpr std::string_view kHelpFileName = "Tazmerin.hlp";

// `directory`, then "/" unless it already ends in one, then "Tazmerin.hlp".
std::string HelpFilePath(std::string_view directory);

// The help file of a program in `programDirectory`: beside it (a portable
// copy), else where an installed program keeps it, `../share/tazmerin/`
// relative to the program's directory; when neither exists, the path beside
// the program, so that the help window names that place.
std::string FindHelpFile(std::string_view programDirectory);

class Announcer;

// Shows one language's part of the help file. Keys: the arrows, Page
// Up/Down, Home and End move the reading point (a caret) through the text,
// so a screen reader reads it line by line; H and Shift+H move it to the
// next and the previous heading, put at the top of the view and spoken as
// a heading; Tab and Shift+Tab select a link, spoken as a link, and Enter
// follows it, moving the reading point to its heading; Alt+L shows the
// other language at the same topic; Escape closes the window.
class HelpViewer : public QWidget {
  Q_OBJECT
 public:
  HelpViewer();
  // Reads `path` again and shows its part in `language` at the anchor
  // `anchor` ("" = top), titled in `language`; a missing file is told in
  // `language`.
  void Open(const QString& path, const QString& anchor, int language);
  QTextBrowser* Browser() const { return browser_; }
  // True when the last Open found no readable file and shows the notice.
  bool ShowsMissingFileNotice() const { return missing_; }
  // Whether the shown document has the anchor `anchor`.
  bool HasAnchor(const QString& anchor) const;
  // Moves the reading point to the next (or previous) heading and speaks
  // it; false when there is none that way.
  bool GoToHeading(bool forward);
  // Scrolls the topic the last Open put the reading point at to the top.
  void ScrollToReadingPoint();
  // The language shown.
  int Language() const { return language_; }
  // Shows the other language at the topic of the reading point (Alt+L).
  void SwitchLanguage();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PlaceCaretAt(const QString& anchor);
  // The reading point to `heading`, at the top of the view, spoken.
  void MoveReadingPointTo(const QTextBlock& heading);
  void FollowLink(const QUrl& url);
  void SpeakSelectedLink();
  QTextBlock BlockWithAnchor(const QString& anchor) const;

  QTextBrowser* browser_;
  Announcer* announcer_;
  QString path_;
  int language_ = 0;
  QString readingAnchor_;
  bool missing_ = false;
};

// The help of one run: the file registered at start-up and the one help
// window, made on the first request and reused; the window goes with it.
class HelpWindow {
 public:
  HelpWindow() = default;
  ~HelpWindow() { Quit(); }
  HelpWindow(const HelpWindow&) = delete;
  HelpWindow& operator=(const HelpWindow&) = delete;

  // The help file, empty until registered at start-up.
  void RegisterFile(const QString& path) { file_ = path; }
  const QString& RegisteredFile() const { return file_; }

  // Opens the help window on the registered file at its contents in
  // `language`, or brings the open window to the front at the contents. A
  // missing or unreadable file makes the window say so.
  void ShowContents(int language);
  // The same at the topic with help context number `contextNumber`; a number
  // the file has no topic for shows the contents.
  void ShowTopic(int contextNumber, int language);
  // Closes the help window, if open. The program no longer needs help.
  void Quit();

  // The open help window, or nullptr.
  HelpViewer* OpenViewer() const;

 private:
  void ShowAt(const QString& anchor, int language);

  QString file_;
  QPointer<HelpViewer> viewer_;
};

}  // namespace taz
