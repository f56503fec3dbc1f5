// When the settings file is read, created, repaired and written, and how its
// values become the settings in force (CurrentSettings, the main window's
// geometry) and back. Never includes Qt.
//
// A missing file, a file that does not parse and a file of another version
// are replaced silently by the template carrying the settings in force.
// Every other failure is reported through ReportError with the file's path;
// Retry performs the failed step again. Before the program replaces a file
// it has not parsed, it keeps that file's bytes as Tazmerin.ini.bak.
#pragma once

#include <string>
#include <string_view>

#include "settings/main_window_geometry.h"
#include "settings/settings_document.h"

namespace taz {

inline constexpr std::string_view kSettingsFileName = "Tazmerin.ini";
inline constexpr std::string_view kSettingsBackupSuffix = ".bak";

// `path` with "/" appended, unless it is empty or already ends in "/".
std::string WithTrailingSeparator(std::string_view path);

// The program's directory, a separator where needed, and "Tazmerin.ini".
std::string SettingsFilePath();

// Reads and validates the settings file into SettingsDocument; call after
// BuildSettingsTemplate. Creates or repairs the file (SaveSettings) where it
// is missing, unparsable or of another version. After any other failure
// that the user cancels, the document keeps the template.
void LoadSettings(const MainWindowGeometry& window);

// Reads the document's values into CurrentSettings and onto `window`.
// Has no trap: a value beyond its range throws Failure(6), and a value the
// window refuses throws what the window threw; the keys after the failing
// one are not applied.
void ApplySettings(MainWindowGeometry& window);

// Writes CurrentSettings and WindowPlacement into the document as values
// (FORM_COLOR is left as it was read). After an ApplySettings that failed,
// the failing key gets the value in force, FORM_COLOR included, and the keys
// it left unapplied keep the text they were read with.
void CollectSettings();

// Takes the window's position into WindowPlacement when it is in the normal
// state, collects the settings and writes the file. Returns kSettingsDone
// when the file was written, kSettingsFailed when it was not (the failure
// has been reported; the file on disk is as it was before).
SettingsResult SaveSettings(const MainWindowGeometry& window);

}  // namespace taz
