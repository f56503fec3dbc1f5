// Fontconfig's configuration, and the font database's answers for the faces
// start-up asks about, found on a thread of their own while the first windows
// are built.
#pragma once

#include <future>
#include <string>
#include <thread>
#include <vector>

#include "ui/toolkit/font_face.h"

namespace taz {

// Loading fontconfig's configuration (its files parsed, its caches of the
// installed fonts read) is the largest part of the first text a window lays
// out, and needs nothing of Qt. Constructed before the application object,
// the thread loads it alongside Qt's own start-up, so the font database's
// first use finds it done.
//
// Whether a face is installed is only known by asking fontconfig, which walks
// its whole configuration for each name. AskFaces, once the application
// object exists, has the thread ask the font database (which any thread may
// ask) about the faces start-up will try; HasFontFace takes those answers the
// first time it is asked a face it does not know, waiting for the thread if
// it is not done yet.
//
// When no thread can be started, nothing is done ahead: Qt loads the
// configuration when it first needs it and each face is asked when it is
// tried, as without this.
class FontPreload {
 public:
  FontPreload();
  // Waits for the thread.
  ~FontPreload();
  FontPreload(const FontPreload&) = delete;
  FontPreload& operator=(const FontPreload&) = delete;

  // Call once, after the application object is built and before the first
  // window is; the thread then asks the database about `faces`.
  void AskFaces(std::vector<std::string> faces);
  // Waits until the thread is done. Call before the application object goes.
  void Wait();

 private:
  FontFaceAnswers Answers();

  std::promise<std::vector<std::string>> faces_;
  std::future<FontFaceAnswers> answers_;
  std::thread thread_;
  bool facesGiven_ = false;  // the thread has its faces (perhaps none)
  bool expected_ = false;    // HasFontFace expects this object's answers
};

}  // namespace taz
