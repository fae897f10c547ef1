#pragma once

// The language the program shows: 0 German, 1 English, 2 French, 3 the
// alternative language. It is the language whose catalogue is installed, so a
// language without one counts as German.
//
// Dates, times, month and day names follow this language, never the system's
// regional settings: a German program says "Juni", an English one "June".
// Numbers are not formatted with it.

#include <QLocale>

namespace platform {

void setProgramLanguage(int language);
[[nodiscard]] int programLanguage();

// The locale of the shown language: German (Germany) for German, English
// (United Kingdom, with its 24-hour clock) for English and the alternative
// language, French (France) for French.
[[nodiscard]] QLocale languageLocale();

// The shown language's short date format with a four-digit year
// ("dd.MM.yyyy", "dd/MM/yyyy"), for texts and date fields.
[[nodiscard]] QString dateFormat();
// A date in that format ("29.12.2026", "29/12/2026").
[[nodiscard]] QString shortDate(const QDate& date);
// The name of a month (1 to 12) as a list or a date shows it ("Juni", "June").
[[nodiscard]] QString monthName(int month);
// A day of a month without a year ("21. Juni", "21 June").
[[nodiscard]] QString dayAndMonth(int day, int month);

} // namespace platform
