#pragma once

// The program's languages: German is built in; English, French and the
// alternative language are catalogues ("nerevo_en.qm", "nerevo_fr.qm",
// "nerevo_alt.qm") that are looked for in the program's own folders only
// (its "translations" folder and the installed share/nerevo/translations),
// never in the working folder or a search path. Qt's own catalogue follows
// the language, so its standard buttons do too.

#include <QString>
#include <QStringList>

namespace LanguageCatalogue {

// The folders searched, in order.
[[nodiscard]] QStringList Folders();
// The catalogue file of a language, empty for German and unknown values.
[[nodiscard]] QString FileName(int language);
// True when the language can be shown: German, English (which every build
// makes) and a language whose catalogue lies in one of the folders.
[[nodiscard]] bool Ships(int language);
// Installs the language's catalogues in place of the previous ones and makes
// it the shown language (platform::programLanguage). False (and German) when
// its catalogue is missing or does not load.
bool Install(int language);

} // namespace LanguageCatalogue
