#include "ui/windows/help_viewer.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>
#include <string>

#include "app/language.h"
#include "app/texts.h"
#include "ui/toolkit/accessibility.h"
#include "ui/toolkit/announcer.h"
#include "ui/toolkit/utf8_text.h"
#include "ui/windows/artwork.h"
#include "version.h"

namespace taz {
namespace {

// Anchors of the help file: "en" and "ja" open each language's contents,
// "en-3000" and "ja-3000" its topics.
QString LanguagePrefix(int language) {
  return LanguageIndex(language) == kLanguageJapanese ? QStringLiteral("ja") : QStringLiteral("en");
}

QString ViewerTitle(int language) {
  return FromUtf8(kProductTitle) + UiText(TextKey::HelpTitle, LanguageIndex(language));
}

// The help file holds each language's part after the other, each starting
// with the heading whose anchor is the language's prefix. The page shown is
// the file's head and `language`'s part alone; a file without the parts is
// shown whole.
QString LanguagePart(const QString& html, int language) {
  const auto headingAt = [&html](const QString& prefix) {
    const qsizetype anchor = html.indexOf(QStringLiteral("<a name=\"%1\">").arg(prefix));
    return anchor < 0 ? anchor : html.lastIndexOf(QStringLiteral("<h1"), anchor);
  };
  const qsizetype english = headingAt(QStringLiteral("en"));
  const qsizetype japanese = headingAt(QStringLiteral("ja"));
  const qsizetype body = html.indexOf(QStringLiteral("<body>"));
  const qsizetype end = html.lastIndexOf(QStringLiteral("</body>"));
  if (english < 0 || japanese <= english || body < 0 || body > english || end < japanese) {
    return html;
  }
  const QString head = html.left(body + 6);
  if (LanguageIndex(language) == kLanguageJapanese) {
    return head + html.mid(japanese, end - japanese) + QStringLiteral("</body></html>");
  }
  // The rule between the two parts is shown with neither.
  qsizetype englishEnd = html.lastIndexOf(QStringLiteral("<hr"), japanese);
  if (englishEnd < english) englishEnd = japanese;
  return head + html.mid(english, englishEnd - english) + QStringLiteral("</body></html>");
}

}  // namespace

void HelpWindow::ShowAt(const QString& anchor, int language) {
  // A window that was closed is made anew where it was: a screen reader
  // then meets a new document, with nothing left of the last visit.
  if (viewer_ && !viewer_->isVisible()) {
    const QRect place = viewer_->geometry();
    delete viewer_;
    viewer_ = new HelpViewer();
    viewer_->setGeometry(place);
  }
  if (!viewer_) viewer_ = new HelpViewer();
  // Opened before it shows, so that a screen reader finds the reading point
  // at the topic when the window gets the focus.
  viewer_->Open(file_, anchor, language);
  viewer_->show();
  if (viewer_->isMinimized()) viewer_->showNormal();
  viewer_->raise();
  viewer_->activateWindow();
  // Scrolled again at the window's own size.
  viewer_->ScrollToReadingPoint();
}

std::string HelpFilePath(std::string_view directory) {
  std::string path(directory);
  if (path.empty() || path.back() != '/') path += '/';
  path += kHelpFileName;
  return path;
}

std::string FindHelpFile(std::string_view programDirectory) {
  namespace fs = std::filesystem;
  const std::string beside = HelpFilePath(programDirectory);
  // With an error code, is_regular_file returns false for a path it cannot examine instead of
  // throwing.
  std::error_code error;
  if (fs::is_regular_file(beside, error)) return beside;
  // Normalising folds the ".." away as text: "/usr/bin" with "../share/tazmerin/" gives
  // "/usr/share/tazmerin/Tazmerin.hlp".
  const fs::path installed = (fs::path(programDirectory) / std::string(kInstalledDataDirectory) /
                              std::string(kHelpFileName))
                                 .lexically_normal();
  if (fs::is_regular_file(installed, error)) return installed.string();
  return beside;
}

void HelpWindow::ShowContents(int language) {
  ShowAt(LanguagePrefix(language), language);
}

void HelpWindow::ShowTopic(int contextNumber, int language) {
  ShowAt(LanguagePrefix(language) + QLatin1Char('-') + QString::number(contextNumber), language);
}

void HelpWindow::Quit() {
  if (!viewer_) return;
  viewer_->close();
  delete viewer_;
}

HelpViewer* HelpWindow::OpenViewer() const {
  return viewer_;
}

HelpViewer::HelpViewer() : QWidget(nullptr, Qt::Window) {
  setWindowIcon(art::ProgramIcon());
  // The help window never keeps the program running on its own.
  setAttribute(Qt::WA_QuitOnClose, false);
  ExposeAsWindow(*this);
  browser_ = new QTextBrowser(this);
  browser_->setOpenExternalLinks(false);
  // Links within the page move the reading point (FollowLink).
  browser_->setOpenLinks(false);
  // A caret the keys move, so that a screen reader follows the reading
  // point; the text stays read-only.
  browser_->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
  ExposeAsDocument(*browser_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  announcer_ = new Announcer(*this);
  resize(560, 480);
  // Lines of a few words stay readable however small it is made.
  setMinimumSize(320, 240);
  connect(browser_, &QTextBrowser::anchorClicked, this,
          [this](const QUrl& url) { FollowLink(url); });
  // Tab and Shift+Tab select a link, which is spoken with its role
  // (eventFilter).
  browser_->installEventFilter(this);

  auto shortcut = [this](const QKeySequence& keys, auto handler) {
    auto* key = new QShortcut(keys, this);
    key->setContext(Qt::WindowShortcut);
    connect(key, &QShortcut::activated, this, handler);
  };
  shortcut(QKeySequence(Qt::Key_Escape), [this] { close(); });
  shortcut(QKeySequence(Qt::Key_H), [this] { GoToHeading(true); });
  shortcut(QKeySequence(Qt::SHIFT | Qt::Key_H), [this] { GoToHeading(false); });
  shortcut(QKeySequence(Qt::ALT | Qt::Key_L), [this] { SwitchLanguage(); });
}

void HelpViewer::Open(const QString& path, const QString& anchor, int language) {
  path_ = path;
  language_ = LanguageIndex(language);
  setWindowTitle(ViewerTitle(language_));
  QFile file(path);
  missing_ = path.isEmpty() || !QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly);
  if (missing_) {
    const QString shown = path.isEmpty() ? QStringLiteral("Tazmerin.hlp") : path;
    const std::string notice = Text(TextKey::HelpFileMissing, LanguageIndex(language),
                                    {shown.toHtmlEscaped().toStdString()});
    browser_->setSource(QUrl());
    browser_->setHtml(FromUtf8(notice));
    browser_->setFocus(Qt::OtherFocusReason);
    return;
  }
  // Read afresh each time, so a file installed while the program runs shows.
  const QString html = QString::fromUtf8(file.readAll());
  file.close();
  browser_->setSource(QUrl());
  browser_->document()->setBaseUrl(QUrl::fromLocalFile(path));
  browser_->setHtml(LanguagePart(html, language_));
  browser_->verticalScrollBar()->setValue(0);
  browser_->setFocus(Qt::OtherFocusReason);
  browser_->moveCursor(QTextCursor::Start);
  readingAnchor_.clear();
  if (anchor.isEmpty()) return;
  if (HasAnchor(anchor)) {
    PlaceCaretAt(anchor);
    return;
  }
  // A topic the file lacks: the contents of the same language.
  const QString contents = anchor.section(QLatin1Char('-'), 0, 0);
  if (contents != anchor && HasAnchor(contents)) PlaceCaretAt(contents);
}

void HelpViewer::ScrollToReadingPoint() {
  if (!readingAnchor_.isEmpty()) browser_->scrollToAnchor(readingAnchor_);
}

void HelpViewer::PlaceCaretAt(const QString& anchor) {
  // Kept for ScrollToReadingPoint, which ShowAt calls once the window is shown.
  readingAnchor_ = anchor;
  browser_->scrollToAnchor(anchor);
  const QTextDocument* document = browser_->document();
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      if (!it.fragment().charFormat().anchorNames().contains(anchor)) continue;
      QTextCursor cursor(block);
      browser_->setTextCursor(cursor);
      // The topic's first line at the top, as scrolling to the anchor put it.
      browser_->scrollToAnchor(anchor);
      return;
    }
  }
}

bool HelpViewer::GoToHeading(bool forward) {
  const QTextBlock here = browser_->textCursor().block();
  for (QTextBlock block = forward ? here.next() : here.previous(); block.isValid();
       block = forward ? block.next() : block.previous()) {
    if (block.blockFormat().headingLevel() <= 0 || block.text().trimmed().isEmpty()) continue;
    MoveReadingPointTo(block);
    return true;
  }
  return false;
}

void HelpViewer::MoveReadingPointTo(const QTextBlock& heading) {
  {
    // The heading is spoken as a heading, below: a reader is not told of
    // the caret's move, which it would answer with the heading's first line.
    QObject* control = nullptr;
    for (QObject* child : browser_->children()) {
      if (qstrcmp(child->metaObject()->className(), "QWidgetTextControl") == 0) control = child;
    }
    const QSignalBlocker quiet(control);
    browser_->setTextCursor(QTextCursor(heading));
  }
  browser_->viewport()->update();
  // The heading at the top of the view, as far as the text reaches.
  const QRectF place = browser_->document()->documentLayout()->blockBoundingRect(heading);
  browser_->verticalScrollBar()->setValue(static_cast<int>(place.top()));
  announcer_->Announce(
      FromUtf8(Text(TextKey::HelpHeadingSpoken, language_,
                    {heading.text().trimmed().toStdString(),
                     std::to_string(std::max(heading.blockFormat().headingLevel(), 1))})));
}

void HelpViewer::FollowLink(const QUrl& url) {
  const QString anchor = url.fragment();
  if (!url.isRelative() || !url.path().isEmpty() || anchor.isEmpty()) return;
  const QTextBlock target = BlockWithAnchor(anchor);
  if (!target.isValid()) return;
  readingAnchor_ = anchor;
  MoveReadingPointTo(target);
}

bool HelpViewer::eventFilter(QObject* watched, QEvent* event) {
  if (watched != browser_ || event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key != Qt::Key_Tab && key != Qt::Key_Backtab) return false;
  // The browser selects the link first; its own event() is not filtered.
  static_cast<QObject*>(browser_)->event(event);
  SpeakSelectedLink();
  return true;
}

void HelpViewer::SpeakSelectedLink() {
  // The link Tab selected.
  const QTextCursor cursor = browser_->textCursor();
  if (!cursor.hasSelection()) return;
  const auto hrefAt = [this](int position) {
    if (position <= 0) return QString();
    QTextCursor at(browser_->document());
    at.setPosition(position);
    const QTextCharFormat format = at.charFormat();
    return format.isAnchor() ? format.anchorHref() : QString();
  };
  const int start = cursor.selectionStart();
  const int end = cursor.selectionEnd();
  const QString href = hrefAt(start + 1);
  if (href.isEmpty() || hrefAt(end) != href) return;
  const QString text = cursor.selectedText().simplified();
  announcer_->Announce(FromUtf8(Text(TextKey::HelpLinkSpoken, language_, {text.toStdString()})));
}

void HelpViewer::SwitchLanguage() {
  if (missing_) {
    Open(path_, QString(), 1 - language_);
    return;
  }
  // The topic of the reading point, in the other language.
  QString topic;
  for (QTextBlock block = browser_->textCursor().block(); block.isValid() && topic.isEmpty();
       block = block.previous()) {
    for (auto it = block.begin(); !it.atEnd() && topic.isEmpty(); ++it) {
      for (const QString& name : it.fragment().charFormat().anchorNames()) {
        if (name.startsWith(LanguagePrefix(language_))) topic = name;
      }
    }
  }
  const int other = 1 - language_;
  const QString anchor =
      topic.isEmpty() ? LanguagePrefix(other) : LanguagePrefix(other) + topic.mid(2);
  Open(path_, anchor, other);
  ScrollToReadingPoint();
  const QTextBlock at = browser_->textCursor().block();
  if (at.isValid()) MoveReadingPointTo(at);
}

QTextBlock HelpViewer::BlockWithAnchor(const QString& anchor) const {
  const QTextDocument* document = browser_->document();
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      if (it.fragment().charFormat().anchorNames().contains(anchor)) return block;
    }
  }
  return {};
}

bool HelpViewer::HasAnchor(const QString& anchor) const {
  return BlockWithAnchor(anchor).isValid();
}

}  // namespace taz
