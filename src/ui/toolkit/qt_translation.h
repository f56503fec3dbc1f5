// Qt's own texts (a text box's standard menu, Qt's dialogs) in the program's
// language: Qt's Japanese catalogue is installed while the language is
// Japanese and removed again for English.
#pragma once

namespace taz {

// Language 1 installs Qt's Japanese catalogue (qtbase_ja from Qt's
// translations directory), any other index removes it. Returns false when
// Japanese was asked for and no catalogue could be loaded: Qt's texts then
// stay English. Needs the application object; the catalogue lives with it.
bool UseQtTranslation(int language);

}  // namespace taz
