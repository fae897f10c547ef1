#pragma once

// Reading and showing numbers typed into cells and property rows.
//
// An entry may carry a unit after its number ("33.8 °F", "120 s"): only the
// leading number counts. Both the user's decimal separator and the point are
// taken, because a value that the program showed comes back with the user's
// separator while people often type a point.

#include <QLocale>
#include <QString>

#include <optional>
#include <utility>

class QWidget;

namespace widgets {

struct NumberLimits
{
    double minimum = 0.0;
    double maximum = 0.0;
    int decimals = 0;
};

// The number at the start of `text` (after blanks), or nothing when it does not
// start with one or when the number runs on into more digits or separators
// ("0,40" where the point separates decimals, "1.2.3"): what follows the
// number may only be blanks and a unit.
[[nodiscard]] std::optional<double> readLeadingNumber(const QString& text, const QLocale& locale = QLocale());
// The whole number a list cell's text starts with, a unit after it allowed
// ("7 min" and "5s" give 7 and 5), held within the range of an int; nothing
// when the text starts with no whole number.
[[nodiscard]] std::optional<int> leadingWholeNumber(const QString& text);
// The finite number `text` is, in the user's notation or else with a point as
// the decimal sign; nothing when it is neither.
[[nodiscard]] std::optional<double> numberInEitherNotation(const QString& text);

// `value` brought within the limits and rounded to their decimals (halves away
// from zero). The lower limit is applied first, so limits that cross (a kind
// whose bounds are 0.5 to 0) give the upper one.
[[nodiscard]] double applyLimits(double value, const NumberLimits& limits);

// `value` with the given decimals and the user's separator (no group
// separators), then " " and the
// unit when there is one.
// Tells the user that what was typed is no number (`integer`: no whole
// number); the field keeps its value.
void tellNoNumber(bool integer);
// The same once the running event is done: for an in-place editor that is
// being closed when the text is refused.
void tellNoNumberLater(bool integer);

// The limits that a field's owner holds a typed number within when the field
// is left: marked on the field, so that whoever looks at the field (a check
// of the window, the tests) can tell what it takes without asking its owner.
void markHeldRange(QWidget* field, double low, double high);
[[nodiscard]] std::optional<std::pair<double, double>> heldRange(const QWidget* field);

[[nodiscard]] QString formatNumber(double value, int decimals, const QString& unit = {},
                                   const QLocale& locale = QLocale());

} // namespace widgets
