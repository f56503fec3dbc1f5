#include "ui/windows/help_viewer.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <filesystem>

#include "app/current_settings.h"
#include "ui/toolkit/utf8_text.h"
#include "ui/windows/artwork.h"
#include "version.h"

namespace taz {
namespace {

QString helpFile;
QPointer<HelpViewer> viewer;

// Anchors of the help file: "en" and "ja" open each language's contents,
// "en-3000" and "ja-3000" its topics.
QString LanguagePrefix() {
  return LanguageInForce() == kLanguageJapanese ? QStringLiteral("ja") : QStringLiteral("en");
}

QString ViewerTitle() {
  return FromUtf8(kProductTitle) + (LanguageInForce() == kLanguageJapanese
                                        ? QString::fromUtf8(" ヘルプ")
                                        : QStringLiteral(" Help"));
}

void ShowAt(const QString& anchor) {
  if (!viewer) viewer = new HelpViewer();
  viewer->setWindowTitle(ViewerTitle());
  viewer->show();
  if (viewer->isMinimized()) viewer->showNormal();
  viewer->raise();
  viewer->activateWindow();
  // Shown first, so that the topic is scrolled to at the window's own size.
  viewer->Open(helpFile, anchor);
}

}  // namespace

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

void RegisterHelpFile(const QString& path) {
  helpFile = path;
}
const QString& RegisteredHelpFile() {
  return helpFile;
}

void ShowHelpContents() {
  ShowAt(LanguagePrefix());
}

void ShowHelpTopic(int contextNumber) {
  ShowAt(LanguagePrefix() + QLatin1Char('-') + QString::number(contextNumber));
}

void QuitHelp() {
  if (!viewer) return;
  viewer->close();
  delete viewer;
}

HelpViewer* OpenHelpViewer() {
  return viewer;
}

HelpViewer::HelpViewer() : QWidget(nullptr, Qt::Window) {
  setWindowIcon(art::ProgramIcon());
  // The help window never keeps the program running on its own.
  setAttribute(Qt::WA_QuitOnClose, false);
  browser_ = new QTextBrowser(this);
  browser_->setOpenExternalLinks(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  resize(560, 480);
}

void HelpViewer::Open(const QString& path, const QString& anchor) {
  QFile file(path);
  missing_ = path.isEmpty() || !QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly);
  if (missing_) {
    const QString shown = path.isEmpty() ? QStringLiteral("Tazmerin.hlp") : path;
    const QString notice =
        LanguageInForce() == kLanguageJapanese
            ? QString::fromUtf8(
                  "<h2>ヘルプファイルが見つかりません</h2><p>%1</p>"
                  "<p>このファイルを開けません。プログラムはそのまま使えます。</p>")
            : QStringLiteral(
                  "<h2>The help file cannot be found</h2><p>%1</p>"
                  "<p>This file cannot be opened. The program goes on working.</p>");
    browser_->setSource(QUrl());
    browser_->setHtml(notice.arg(shown.toHtmlEscaped()));
    return;
  }
  file.close();
  // Read afresh each time, so a file installed while the program runs shows.
  browser_->setSource(QUrl());
  browser_->setSource(QUrl::fromLocalFile(path), QTextDocument::HtmlResource);
  browser_->verticalScrollBar()->setValue(0);
  if (anchor.isEmpty()) return;
  if (HasAnchor(anchor)) {
    browser_->scrollToAnchor(anchor);
    return;
  }
  // A topic the file lacks: the contents of the same language.
  const QString contents = anchor.section(QLatin1Char('-'), 0, 0);
  if (contents != anchor && HasAnchor(contents)) browser_->scrollToAnchor(contents);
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
