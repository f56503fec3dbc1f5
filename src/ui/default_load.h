// Prepares a MainForm with the default settings (Japanese, the first
// dimension, 6225 x 2850 twips at 1005, 1215): the load steps in start-up
// order, without a settings file. The window stays hidden.
#pragma once

#include "ui/main_form.h"

namespace taz {

void LoadMainFormWithDefaults(MainForm& form);

}  // namespace taz
