#include "ui/toolkit/font_face.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QPointer>
#include <cmath>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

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

// The faces being looked up ahead (LookUpFontFacesAhead), in order, on a
// thread of their own; each answer is there as soon as it is found.
struct FacesAhead {
  QStringList names;
  std::mutex lock;
  std::condition_variable answered;
  QHash<QString, bool> answers;  // under `lock`
  std::thread worker;
};
std::unique_ptr<FacesAhead> facesAhead;
QPointer<QGuiApplication> facesAheadFor;

void EndFacesAhead() {
  if (!facesAhead) return;
  facesAhead->worker.join();
  facesAhead.reset();
}

void ForgetKnownFacesOnChange() {
  if (facesAskedIn == qGuiApp) return;
  knownFaces.clear();
  facesAskedIn = qGuiApp;
  QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp, [] {
    EndFacesAhead();
    knownFaces.clear();
  });
}

// The answer found ahead for `face`, waited for if it is still being found;
// nullopt for a face not looked up ahead.
std::optional<bool> FaceAhead(const QString& face) {
  if (!facesAhead || facesAheadFor != qGuiApp || !facesAhead->names.contains(face)) return {};
  std::unique_lock<std::mutex> held(facesAhead->lock);
  facesAhead->answered.wait(held, [&] { return facesAhead->answers.contains(face); });
  return facesAhead->answers.value(face);
}

bool AskFontDatabase(const QString& face) {
  if (qGuiApp == nullptr) return QFontDatabase::hasFamily(face);
  ForgetKnownFacesOnChange();
  const auto known = knownFaces.constFind(face);
  if (known != knownFaces.cend()) return *known;
  const std::optional<bool> ahead = FaceAhead(face);
  const bool has = ahead ? *ahead : QFontDatabase::hasFamily(face);
  knownFaces.insert(face, has);
  return has;
}

}  // namespace

bool HasFontFace(std::string_view face) {
  return !face.empty() && AskFontDatabase(FromUtf8(face));
}

void LookUpFontFacesAhead(std::vector<std::string> faces) {
  if (qGuiApp == nullptr || facesAhead) return;
  ForgetKnownFacesOnChange();
  facesAhead = std::make_unique<FacesAhead>();
  for (const std::string& face : faces) {
    if (!face.empty()) facesAhead->names << FromUtf8(face);
  }
  facesAheadFor = qGuiApp;
  // The font database answers from any thread.
  FacesAhead& ahead = *facesAhead;
  ahead.worker = std::thread([&ahead] {
    for (const QString& name : ahead.names) {
      const bool has = QFontDatabase::hasFamily(name);
      const std::lock_guard<std::mutex> held(ahead.lock);
      ahead.answers.insert(name, has);
      ahead.answered.notify_all();
    }
  });
  // Run when the application object goes, before Qt's font database does.
  qAddPostRoutine(EndFacesAhead);
}

std::string ApplicationFontFace() {
  return QFontInfo(QApplication::font()).family().toStdString();
}

void SetFontFace(QWidget& widget, std::string_view face) {
  if (!HasFontFace(face)) throw Failure(kErrInvalidPropertyValue);
  QFont font = widget.font();
  font.setFamily(FromUtf8(face));
  widget.setFont(font);
}

void SetFontSize(QWidget& widget, float points) {
  if (!(points > 0) || !std::isfinite(points)) throw Failure(kErrInvalidPropertyValue);
  QFont font = widget.font();
  font.setPointSizeF(points);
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
