#include "ui/toolkit/font_preload.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <system_error>
#include <utility>

#include "ui/toolkit/utf8_text.h"

namespace taz {

FontPreload::FontPreload() {
  std::promise<FontFaceAnswers> answers;
  answers_ = answers.get_future();
  try {
    thread_ = std::thread([faces = faces_.get_future(), answers = std::move(answers)]() mutable {
      // FcInit installs the configuration it loads as the current one
      // with an atomic exchange; Qt, which calls it again, keeps it.
      FcInit();
      FontFaceAnswers found;
      try {
        for (std::string& face : faces.get()) {
          const bool has = QFontDatabase::hasFamily(FromUtf8(face));
          found.emplace_back(std::move(face), has);
        }
      } catch (...) {
        // No answers: each face is asked when it is tried.
        found.clear();
      }
      answers.set_value(std::move(found));
    });
  } catch (const std::system_error&) {
    // No thread: Qt loads the configuration itself when it first needs it.
  }
}

FontPreload::~FontPreload() {
  Wait();
  // Answers not taken by now are not taken from this object.
  if (expected_) ExpectFontFaceAnswers(nullptr);
}

void FontPreload::AskFaces(std::vector<std::string> faces) {
  if (facesGiven_ || !thread_.joinable()) return;
  facesGiven_ = true;
  faces_.set_value(std::move(faces));
  ExpectFontFaceAnswers([this] { return Answers(); });
  expected_ = true;
}

FontFaceAnswers FontPreload::Answers() {
  Wait();
  return answers_.valid() ? answers_.get() : FontFaceAnswers{};
}

void FontPreload::Wait() {
  if (!thread_.joinable()) return;
  // Never asked: nothing to ask.
  if (!facesGiven_) {
    facesGiven_ = true;
    faces_.set_value({});
  }
  thread_.join();
}

}  // namespace taz
