#include "app/current_settings.h"

namespace taz {
SettingsRecord CurrentSettings;
PlacementRecord WindowPlacement;
}  // namespace taz
