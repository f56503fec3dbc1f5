// Puts a language index in force for one test's reports and restores the
// index that was in force before.
#pragma once

#include <cstdint>

#include "app/current_settings.h"

namespace taz::testing {

class ScopedLanguage {
 public:
  explicit ScopedLanguage(std::int16_t language) : saved_(CurrentSettings.Language) {
    CurrentSettings.Language = language;
  }
  ~ScopedLanguage() { CurrentSettings.Language = saved_; }
  ScopedLanguage(const ScopedLanguage&) = delete;
  ScopedLanguage& operator=(const ScopedLanguage&) = delete;

 private:
  std::int16_t saved_;
};

}  // namespace taz::testing
