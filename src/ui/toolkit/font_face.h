// Fonts of windows and controls. Qt accepts any face name and silently draws
// another; here a face is accepted only when the font database has that
// family, so that callers can walk a list of candidates.
#pragma once

#include <QWidget>
#include <string>
#include <string_view>

namespace taz {

// Sets the face of `widget`'s font, keeping size and weight. A face the font
// database does not have fails with Failure(380) and changes nothing.
void SetFontFace(QWidget& widget, std::string_view face);
// Points; a size of 0 or below fails with Failure(380).
void SetFontSize(QWidget& widget, float points);
void SetFontBold(QWidget& widget, bool bold);
// The same on a font not yet given to a widget, so that a widget takes a
// face and a size in one change (each change lays out all its controls).
void SetFontFace(QFont& font, std::string_view face);
void SetFontSize(QFont& font, float points);

std::string FontFaceOf(const QWidget& widget);
float FontSizeOf(const QWidget& widget);

// Whether the font database has this family.
bool HasFontFace(std::string_view face);

// The family the application's default font really draws with (the default
// is often an alias such as "Sans Serif" that the database does not list).
std::string ApplicationFontFace();

// Height in pixels of `text` drawn in `widget`'s font: the line height, once
// per line.
float TextHeight(const QWidget& widget, std::string_view text);

}  // namespace taz
