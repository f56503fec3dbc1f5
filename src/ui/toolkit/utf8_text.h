// The core's texts are UTF-8; Qt's are QString.
#pragma once

#include <QString>
#include <string_view>

#include "app/texts.h"

namespace taz {

inline QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The catalogue's text of `key` in `language`, for a control.
inline QString UiText(TextKey key, int language) {
  return FromUtf8(Text(key, language));
}

}  // namespace taz
