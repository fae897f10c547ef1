#pragma once

// The names of a parameter list's entries as the user reads them. A list
// names its entries after the pages that show them ("Zeitschaltuhr 1",
// "Pumpengruppe 2 - 0 - 3" for a block entry); files keep the German names
// they were written with, and the progress display and the failure messages
// show them in the program's language.

#include <QString>

namespace model {

// The stored name in the program's language: the page name translated, its
// number, its part in brackets and a block entry's bank and index kept. A
// name the catalogue does not know stays as it is.
[[nodiscard]] QString shownEntryName(const QString& stored);

} // namespace model
