#include "app/current_settings.h"

namespace taz {
SettingsRecord CurrentSettings;
}  // namespace taz
