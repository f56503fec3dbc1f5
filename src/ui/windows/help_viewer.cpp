#include "ui/windows/help_viewer.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <filesystem>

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

}  // namespace

void HelpWindow::ShowAt(const QString& anchor, int language) {
  if (!viewer_) viewer_ = new HelpViewer();
  viewer_->setWindowTitle(ViewerTitle(language));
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
  std::error_code error;
  if (fs::is_regular_file(beside, error)) return beside;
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
  // A caret the keys move, so that a screen reader follows the reading
  // point; the text stays read-only.
  browser_->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
  ExposeAsDocument(*browser_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  announcer_ = new Announcer(*this);
  resize(560, 480);

  auto shortcut = [this](const QKeySequence& keys, auto handler) {
    auto* key = new QShortcut(keys, this);
    key->setContext(Qt::WindowShortcut);
    connect(key, &QShortcut::activated, this, handler);
  };
  shortcut(QKeySequence(Qt::Key_Escape), [this] { close(); });
  shortcut(QKeySequence(Qt::Key_H), [this] { GoToHeading(true); });
  shortcut(QKeySequence(Qt::SHIFT | Qt::Key_H), [this] { GoToHeading(false); });
}

void HelpViewer::Open(const QString& path, const QString& anchor, int language) {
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
  file.close();
  // Read afresh each time, so a file installed while the program runs shows.
  browser_->setSource(QUrl());
  browser_->setSource(QUrl::fromLocalFile(path), QTextDocument::HtmlResource);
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
    browser_->setTextCursor(QTextCursor(block));
    browser_->ensureCursorVisible();
    announcer_->Announce(block.text().trimmed());
    return true;
  }
  return false;
}

bool HelpViewer::HasAnchor(const QString& anchor) const {
  const QTextDocument* document = browser_->document();
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      if (it.fragment().charFormat().anchorNames().contains(anchor)) return true;
    }
  }
  return false;
}

}  // namespace taz
