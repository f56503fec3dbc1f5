#include "ui/toolkit/font_face.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QPointer>
#include <cmath>

#include "app/errors.h"
#include "ui/toolkit/utf8_text.h"

namespace taz {
namespace {

// The answers of the font database so far, for the application they were
// asked in. Asking it resolves the name through fontconfig's aliases, which
// walks fontconfig's whole configuration each time (about a million
// instructions a name); start-up asks for the same few names again and again.
// A change of the installed or added fonts forgets them.
QHash<QString, bool> knownFaces;
QPointer<QGuiApplication> facesAskedIn;

// The known answers belong to the application object they were asked in.
void FollowApplication() {
  if (facesAskedIn == qGuiApp) return;
  knownFaces.clear();
  facesAskedIn = qGuiApp;
  QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp,
                   [] { knownFaces.clear(); });
}

bool AskFontDatabase(const QString& face) {
  if (qGuiApp == nullptr) return QFontDatabase::hasFamily(face);
  FollowApplication();
  const auto known = knownFaces.constFind(face);
  if (known != knownFaces.cend()) return *known;
  const bool has = QFontDatabase::hasFamily(face);
  knownFaces.insert(face, has);
  return has;
}

}  // namespace

bool HasFontFace(std::string_view face) {
  return !face.empty() && AskFontDatabase(FromUtf8(face));
}

std::string ApplicationFontFace() {
  return QFontInfo(QApplication::font()).family().toStdString();
}

void SetFontFace(QFont& font, std::string_view face) {
  if (!HasFontFace(face)) throw Failure(kErrInvalidPropertyValue);
  font.setFamily(FromUtf8(face));
}

void SetFontSize(QFont& font, float points) {
  if (!(points > 0) || !std::isfinite(points)) throw Failure(kErrInvalidPropertyValue);
  font.setPointSizeF(points);
}

void SetFontFace(QWidget& widget, std::string_view face) {
  QFont font = widget.font();
  SetFontFace(font, face);
  widget.setFont(font);
}

void SetFontSize(QWidget& widget, float points) {
  QFont font = widget.font();
  SetFontSize(font, points);
  widget.setFont(font);
}

void SetFontBold(QWidget& widget, bool bold) {
  QFont font = widget.font();
  font.setBold(bold);
  widget.setFont(font);
}

std::string FontFaceOf(const QWidget& widget) {
  return widget.font().family().toStdString();
}

float FontSizeOf(const QWidget& widget) {
  return static_cast<float>(widget.font().pointSizeF());
}

float TextHeight(const QWidget& widget, std::string_view text) {
  const QFontMetricsF metrics(widget.font());
  const qsizetype lines = FromUtf8(text).count(QLatin1Char('\n')) + 1;
  return static_cast<float>(std::ceil(metrics.height()) * static_cast<qreal>(lines));
}

}  // namespace taz
