// Every field that holds a number within limits, on every page of the
// demonstration's controllers, takes what is typed and shows the nearest
// limit when it is left by Tab or Enter; what it shows is what the device
// holds after a save. Each field is found by what it is (a spin box, a line
// edit with held limits, a number cell of a list), and typed into with real
// keys: one past each limit, each limit, and one digit more than fits. Where
// the limits of a field are fixed, the table below gives them, so that a
// limit that is off by one fails; the others take the limits that the device
// reported. Time fields take digits far past their limits in their hours and
// minutes and show the nearest time they hold; date fields take them in the
// day, the month and the year and show the nearest date. A field that refuses
// keystrokes (a spin box that holds its range while typing, a line edit with a
// number validator, a time field that takes no second digit of 99 hours, a
// date field that takes none of day 99) fails the sweep.

#include "controllers/PageHarness.h"
#include "DemonstrationPages.h"
#include "SimulatedDevices.h"
#include "support/DialogDriver.h"
#include "support/ScopedLocale.h"

#include "app/PageTable.h"
#include "shell/NavTreeCtrl.h"
#include "shell/NerevoApp.h"
#include "shell/QorDeviceDoc.h"
#include "shell/QorDeviceFormView.h"
#include "widgets/CGridListCtrlEx.h"
#include "widgets/GridModel.h"
#include "widgets/HeldSpinBox.h"
#include "widgets/NumberText.h"
#include "widgets/SectionDateEdit.h"
#include "widgets/SectionTimeEdit.h"

#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QDoubleValidator>
#include <QHeaderView>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimeEdit>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <cmath>
#include <optional>
#include <variant>

namespace {

struct Limits
{
    double low = 0;
    double high = 0;
};

// How a field holds what is typed.
enum class Hold
{
    OnLeaving, // when the field is left (the rule)
    AtOnce,    // at every change, as its page was made to
    Against,   // on leaving, also against another field: it stays within its limits
};

// Whether the device keeps the field (a page's tools take numbers of their own).
enum class Kept
{
    ByTheDevice,
    ByThePage,
};

// The limits a field must have, by the page or editor (its class) and the
// field (its object name; a list cell is "list/column").
struct Fixed
{
    const char* window;
    const char* field;
    Limits limits;
    Hold hold = Hold::OnLeaving;
    Kept kept = Kept::ByTheDevice;
};

// clang-format off
const Fixed kFixed[] = {
    // Start pages.
    {"CVantorix4StartFormView", "summerDays", {0, 14}},
    {"CVantorix4StartFormView", "logoBrightness", {20, 100}},
    {"CVantorix4StartFormView", "longitude", {0, 180}},
    {"CVantorix4StartFormView", "latitude", {0, 90}},
    {"CVantorixStartFormView", "summerDays", {0, 14}},
    {"CVantorixStartFormView", "logoBrightness", {20, 100}},
    {"CVantorixStartFormView", "longitude", {0, 180}},
    {"CVantorixStartFormView", "latitude", {0, 90}},
    // The radio channel of the network module.
    {"CCommunicationFormView", "channel", {1, 11}},
    // A light channel: burn-in hours and the cloud shift in seconds.
    {"CVantorix4IlluminationFormView", "burnIn", {0, 100}},
    {"CVantorix4IlluminationFormView", "cloudShift", {0, 3.1}},
    // Thunderstorms.
    {"CThunderstormFormView", "perDay", {0, 4}, Hold::AtOnce},
    {"CThunderstormFormView", "duration1", {1, 60}},
    {"CThunderstormFormView", "duration2", {1, 60}},
    {"CThunderstormFormView", "duration3", {1, 60}},
    {"CThunderstormFormView", "duration4", {1, 60}},
    {"CThunderstormFormView", "intensity", {1, 20}},
    {"CThunderstormFormView", "darkening", {0, 100}},
    {"CThunderstormFormView", "flashBrightness", {10, 100}},
    {"CThunderstormFormView", "randomDuration", {0, 60}},
    {"CThunderstormFormView", "minimumWait", {0, 240}},
    {"CThunderstormFormView", "maximumWait", {1, 240}, Hold::Against},
    {"CThunderstormFormView", "manualDuration", {1, 60}},
    // Temperature-dependent light reduction, in degrees Celsius: the minimum
    // stays a degree below the maximum.
    {"CTempDepLightRedFormView", "minimumExcess", {1, 5}, Hold::Against},
    {"CTempDepLightRedFormView", "maximumExcess", {2, 10}, Hold::Against},
    {"CTempDepLightRedFormView", "switchOff", {1, 10}},
    {"CVantorix4TempDepLightRedFormView", "minimumExcess", {1, 5}, Hold::Against},
    {"CVantorix4TempDepLightRedFormView", "maximumExcess", {2, 10}, Hold::Against},
    {"CVantorix4TempDepLightRedFormView", "switchOff", {1, 10}},
    // Acclimation percentages.
    {"CAcclimationFormView", "startPercent", {0, 100}},
    {"CAcclimationFormView", "endPercent", {0, 100}},
    // Light scenes: the longest run in minutes and the fade in seconds.
    {"CLightscenesFormView", "duration", {0, 720}},
    {"CLightscenesFormView", "fade", {0, 255}},
    // Feed pauses and feeders: duration 0 to 120 minutes; capacity 10 to
    // 10000 portions, alarm threshold 0 to 10000.
    {"CFeedPauseFormView", "feedPauses/1", {0, 120}},
    {"CFeedPauseFormView", "feeders/1", {10, 10000}},
    {"CFeedPauseFormView", "feeders/2", {0, 10000}},
    // Level sensor inputs: a reaction time of 0 to 60 s.
    {"CLevel513FormView", "levelInputs/1", {0, 60}},
    // Maintenance: at most 240 minutes; 1-10 V and light bar percentages.
    {"CMaintenance505FormView", "duration", {0, 240}},
    {"CMaintenance505FormView", "interfaces/1", {0, 100}},
    {"CMaintenance505FormView", "lightBars/1", {0, 100}},
    // Seasonal lighting: the numbers its curve is made from and the day it
    // shows are the page's own.
    {"CSeasonalLightingFormView", "longestDay", {1, 31}, Hold::OnLeaving, Kept::ByThePage},
    {"CSeasonalLightingFormView", "shortestBrightness", {0, 100}, Hold::OnLeaving, Kept::ByThePage},
    {"CSeasonalLightingFormView", "shortestDuration", {0, 100}, Hold::OnLeaving, Kept::ByThePage},
    {"CSeasonalLightingFormView", "simulationDay", {1, 31}, Hold::OnLeaving, Kept::ByThePage},
    // Editors opened from the pages' lists. The reminder's days are held as
    // soon as they change.
    {"CEditReminder", "days", {1, 800}, Hold::AtOnce},
    {"CEditDimmingPoint", "value", {0, 100}},
    {"CEditSeasonalLightingPoint", "day", {1, 31}},
    {"CEditSeasonalLightingPoint", "brightness", {0, 100}},
    {"CEditSeasonalLightingPoint", "duration", {0, 100}},
    {"CEditOneToTenVInt", "uMin", {0, 4}},
    {"CEditOneToTenVInt", "uMax", {4.5, 10}},
    {"CEditSPF", "delay", {0, 30}},
    {"CEditSMS", "address", {1, 30}},
    // A current pump's power in percent: the minimum stays at most the maximum.
    {"CEditCurrentPump", "minimum", {0, 100}, Hold::Against},
    {"CEditCurrentPump", "maximum", {0, 100}, Hold::Against},
};
// clang-format on

// What the user types: a number in the user's way of writing it.
QString typed(double v)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(v, 'f', v == std::floor(v) ? 0 : 2);
}

// The values tried for a field: one digit more than fits (the high limit
// with a further digit), one past each limit, and each limit, in an order
// that leaves the field at its high limit.
std::vector<double> triedValues(const Limits& l)
{
    std::vector<double> values;
    const double more = l.high > 0 ? std::floor(l.high) * 10 + 9 : l.high + 10;
    values.push_back(more);
    values.push_back(std::floor(l.low) - 1);
    values.push_back(std::floor(l.high) + 1);
    values.push_back(l.low);
    values.push_back(l.high);
    return values;
}

// The number a field shows (its text without unit), or nothing.
std::optional<double> shownNumber(const QString& text)
{
    return widgets::readLeadingNumber(text.trimmed());
}

bool near(double a, double b)
{
    return std::abs(a - b) < 1e-6;
}

QString fieldName(const QWidget* w)
{
    return w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className()) : w->objectName();
}

// A field the user types a number into, with the limits it holds it within.
struct Ranged
{
    QPointer<QWidget> widget;
    QString name;
    Limits limits;
};

// A list cell of a number column.
struct RangedCell
{
    QPointer<widgets::CGridListCtrlEx> grid;
    int column = 0;
    QString name;
    std::optional<Limits> limits; // a whole-number column says none of its own
};

bool usable(const QWidget* w)
{
    return w->isVisible() && w->isEnabled();
}

// The ranged fields of a page or dialog; `refusing` gets the line edits
// whose validator refuses keystrokes.
std::vector<Ranged> rangedFields(QWidget* root, QStringList& refusing)
{
    std::vector<Ranged> found;
    for (QAbstractSpinBox* box : root->findChildren<QAbstractSpinBox*>()) {
        if (!usable(box) || box->isReadOnly())
            continue;
        std::optional<Limits> limits;
        // A box whose owner holds what is typed says so by its step limits.
        if (auto* held = dynamic_cast<widgets::HeldSpinBox*>(box))
            limits = Limits{double(held->stepLow()), double(held->stepHigh())};
        else if (auto* dheld = dynamic_cast<widgets::HeldDoubleSpinBox*>(box))
            limits = Limits{dheld->stepLow(), dheld->stepHigh()};
        else if (auto* spin = qobject_cast<QSpinBox*>(box))
            limits = Limits{double(spin->minimum()), double(spin->maximum())};
        else if (auto* dspin = qobject_cast<QDoubleSpinBox*>(box))
            limits = Limits{dspin->minimum(), dspin->maximum()};
        if (!limits)
            continue; // a time or date field
        if (const auto held = widgets::heldRange(box))
            limits = Limits{std::max(held->first, limits->low), std::min(held->second, limits->high)};
        found.push_back({box, fieldName(box), *limits});
    }
    for (QLineEdit* edit : root->findChildren<QLineEdit*>()) {
        if (!usable(edit) || edit->isReadOnly() || qobject_cast<QAbstractSpinBox*>(edit->parentWidget()))
            continue;
        // A number validator refuses keystrokes beyond its own range.
        if (qobject_cast<const QIntValidator*>(edit->validator()) != nullptr ||
            qobject_cast<const QDoubleValidator*>(edit->validator()) != nullptr)
            refusing << fieldName(edit);
        if (const auto held = widgets::heldRange(edit))
            found.push_back({edit, fieldName(edit), {held->first, held->second}});
    }
    return found;
}

std::vector<RangedCell> rangedCells(QWidget* root)
{
    std::vector<RangedCell> found;
    for (auto* grid : root->findChildren<widgets::CGridListCtrlEx*>()) {
        if (!usable(grid) || grid->rowCount() == 0)
            continue;
        const widgets::GridModel& model = grid->gridModel();
        for (int c = 0; c < model.columnCount(); ++c) {
            if (!model.isCellEditable(0, c))
                continue;
            const widgets::GridColumn& column = model.column(c);
            const QString name = fieldName(grid) + QLatin1Char('/') + QString::number(c);
            if (const auto* number = std::get_if<widgets::NumberEditor>(&column.editor))
                found.push_back({grid, c, name, Limits{number->limits.minimum, number->limits.maximum}});
            else if (const auto* text = std::get_if<widgets::TextEditor>(&column.editor);
                     text != nullptr && text->digitsOnly)
                found.push_back({grid, c, name, std::nullopt});
        }
    }
    return found;
}

// The time fields of a page or dialog: hours, minutes and seconds that the
// user types digits into. `refusing` gets those of Qt's own kind, which
// refuse a second digit of the hours that makes more than 23.
std::vector<QPointer<QTimeEdit>> timeFields(QWidget* root, QStringList& refusing)
{
    std::vector<QPointer<QTimeEdit>> found;
    for (QTimeEdit* edit : root->findChildren<QTimeEdit*>()) {
        if (!usable(edit) || edit->isReadOnly() || edit->sectionCount() < 2)
            continue;
        if (qobject_cast<widgets::SectionTimeEdit*>(edit) == nullptr)
            refusing << fieldName(edit);
        else
            found.emplace_back(edit);
    }
    return found;
}

// The date fields of a page or dialog. `refusing` gets those of Qt's own
// kind, which refuse a second digit of the day that makes more than 31.
std::vector<QPointer<QDateEdit>> dateFields(QWidget* root, QStringList& refusing)
{
    std::vector<QPointer<QDateEdit>> found;
    for (QDateEdit* edit : root->findChildren<QDateEdit*>()) {
        if (!usable(edit) || edit->isReadOnly())
            continue;
        if (qobject_cast<widgets::SectionDateEdit*>(edit) == nullptr)
            refusing << fieldName(edit);
        else
            found.emplace_back(edit);
    }
    return found;
}

// What a date field shows after a day, a month and a year were typed and it
// was left: the month within 1 to 12, the year within the field's range, the
// day within its month, then the date within the field's range.
QDate heldDate(const QDateEdit& edit, int day, int month, int year)
{
    const int m = std::clamp(month, 1, 12);
    const int y = std::clamp(year, edit.minimumDate().year(), edit.maximumDate().year());
    const int d = std::clamp(day, 1, QDate(y, m, 1).daysInMonth());
    return std::clamp(QDate(y, m, d), edit.minimumDate(), edit.maximumDate());
}

// A device's running clock moves on between the save and the read.
bool runningClock(const QWidget* window, const QAbstractSpinBox* edit)
{
    if (edit->parentWidget() != nullptr &&
        QLatin1String(edit->parentWidget()->metaObject()->className()) == QLatin1String("CClockRow"))
        return true;
    return QLatin1String(window->metaObject()->className()) == QLatin1String("CSMSModuleFormView") &&
           edit->objectName() == QLatin1String("clock");
}

// The step of a time the device keeps, where it is coarser than the field's
// seconds: the curve shift of a light channel is kept in units of 2 s, and
// the field's highest time (1:08:15) is odd.
int deviceStep(const QTimeEdit* edit)
{
    return edit->objectName() == QLatin1String("curveShift") ? 2 : 1;
}

// What a time field shows after `typed` went into its first two sections and
// it was left: each section within its limits (hours 0 to 23, minutes and
// seconds 0 to 59), then the time within the field's range.
QTime heldTime(const QTimeEdit& edit, QTime before, int first, int second)
{
    int parts[3] = {before.hour(), before.minute(), before.second()};
    const int typed[2] = {first, second};
    for (int i = 0; i < 2; ++i) {
        const QDateTimeEdit::Section section = edit.sectionAt(i);
        const int at =
            section == QDateTimeEdit::HourSection ? 0 : (section == QDateTimeEdit::MinuteSection ? 1 : 2);
        parts[at] = std::min(typed[i], at == 0 ? 23 : 59);
    }
    return std::clamp(QTime(parts[0], parts[1], parts[2]), edit.minimumTime(), edit.maximumTime());
}

// The table's entry for a field of a page or editor, when it has one.
const Fixed* fixedEntry(const QWidget* window, const QString& name)
{
    const QLatin1String type(window->metaObject()->className());
    for (const Fixed& f : kFixed)
        if (type == QLatin1String(f.window) && name == QLatin1String(f.field))
            return &f;
    return nullptr;
}

// Types `text` into the focused field as a user does: everything selected
// first, then the keys one by one.
void typeInto(QWidget* field, const QString& text)
{
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
}

QLineEdit* lineOf(QWidget* field)
{
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        return edit;
    return field->findChild<QLineEdit*>();
}

QString shownText(QWidget* field)
{
    if (auto* box = qobject_cast<QAbstractSpinBox*>(field)) {
        if (auto* spin = qobject_cast<QSpinBox*>(box))
            return spin->cleanText();
        if (auto* dspin = qobject_cast<QDoubleSpinBox*>(box))
            return dspin->cleanText();
    }
    return lineOf(field)->text();
}

// The page's button that opens the editor of the selected row.
QAbstractButton* editButton(CQorDeviceFormView& page)
{
    for (QAbstractButton* b : page.formWidget()->findChildren<QAbstractButton*>()) {
        QString text = b->text().isEmpty() ? b->toolTip() : b->text();
        text.remove(QLatin1Char('&')).remove(QStringLiteral("..."));
        if (usable(b) && (text == QStringLiteral("Bearbeiten") || text == QStringLiteral("Edit")))
            return b;
    }
    return nullptr;
}

class Sweep
{
public:
    explicit Sweep(test::PageHarness& harness) : m_harness(harness) {}

    QStringList faults;
    int tried = 0;

    void fault(const QString& where, const QString& what) { faults << where + QStringLiteral(": ") + what; }

    // What the field must show after `v` was typed and the field left.
    void expectShown(const QString& where, const QString& how, double v, const Limits& l, Hold hold,
                     const QString& shownText)
    {
        const auto shown = shownNumber(shownText);
        if (hold == Hold::Against) {
            // Held against another field too: within its own limits at least.
            if (!shown || *shown < l.low - 1e-6 || *shown > l.high + 1e-6)
                fault(where, QStringLiteral("%1 left by %2 shows \"%3\", outside %4 to %5")
                                 .arg(typed(v), how, shownText)
                                 .arg(l.low)
                                 .arg(l.high));
            return;
        }
        const double held = std::clamp(v, l.low, l.high);
        if (!shown || !near(*shown, held))
            fault(
                where,
                QStringLiteral("%1 left by %2 shows \"%3\", not %4").arg(typed(v), how, shownText).arg(held));
    }

    // Every keystroke stands until the field is left (unless the field is
    // held at every change).
    void expectKept(const QString& where, const QString& text, Hold hold, const QString& shown)
    {
        if (hold != Hold::AtOnce && !shown.contains(text))
            fault(where, QStringLiteral("typing %1 shows \"%2\": a keystroke was refused").arg(text, shown));
    }

    // Nothing is reported when a field is held to a limit.
    void expectQuiet(const QString& where, const QString& text, std::size_t asked)
    {
        if (m_harness.prompt().messages().size() != asked)
            fault(where, QStringLiteral("%1 was reported: \"%2\"")
                             .arg(text, m_harness.prompt().messages().back().text));
    }

    // Text that is no number is refused with the usual message, and the
    // field shows what it had.
    void expectRefused(const QString& where, std::size_t asked, const QString& before, const QString& after)
    {
        QApplication::processEvents(); // a cell tells once its editor has closed
        const auto messages = m_harness.prompt().messages();
        static const QStringList usual = {QStringLiteral("Bitte geben Sie eine ganze Zahl ein."),
                                          QStringLiteral("Bitte geben Sie eine Zahl ein."),
                                          QStringLiteral("Please enter a whole number."),
                                          QStringLiteral("Please enter a number.")};
        if (messages.size() != asked + 1 || !usual.contains(messages.back().text))
            fault(where, QStringLiteral("\"x\" is not refused with the usual message"));
        if (after != before)
            fault(where, QStringLiteral("\"x\" leaves \"%1\", not \"%2\"").arg(after, before));
    }

    // Types letters into the field and leaves it by Tab: they are refused
    // with the usual message. A line edit shows what it had again; a spin
    // box keeps the text and the focus for the user to mend, which the
    // sweep then does.
    void letters(const Ranged& f, const QString& where)
    {
        if (!f.widget || !usable(f.widget))
            return;
        const QString before = shownText(f.widget);
        const std::size_t asked = m_harness.prompt().messages().size();
        f.widget->setFocus(Qt::TabFocusReason);
        typeInto(f.widget, QStringLiteral("x"));
        expectKept(where, QStringLiteral("x"), Hold::OnLeaving, lineOf(f.widget)->text());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (qobject_cast<QAbstractSpinBox*>(f.widget) == nullptr) {
            expectRefused(where, asked, before, shownText(f.widget));
            return;
        }
        const QString kept = lineOf(f.widget)->text();
        expectRefused(where, asked, QStringLiteral("x"), kept.contains(u'x') ? QStringLiteral("x") : kept);
        if (QApplication::focusWidget() != lineOf(f.widget) && QApplication::focusWidget() != f.widget)
            fault(where, QStringLiteral("the field refusing \"x\" does not keep the focus"));
        typeInto(f.widget, before);
        QTest::keyClick(f.widget, Qt::Key_Tab);
        if (shownText(f.widget) != before)
            fault(where, QStringLiteral("mended to %1, it shows \"%2\"").arg(before, shownText(f.widget)));
    }

    // The limits the sweep expects of a field: the table's, or else its own.
    static std::pair<Limits, Hold> expectedOf(const QWidget* window, const QString& name, const Limits& own)
    {
        const Fixed* fixed = fixedEntry(window, name);
        return fixed != nullptr ? std::pair(fixed->limits, fixed->hold) : std::pair(own, Hold::OnLeaving);
    }

    // Types every value into the field and leaves it, by Tab and by Enter in
    // turn; the field ends at its high limit.
    void field(CQorDeviceFormView& page, const Ranged& f, const QString& where)
    {
        const auto [expected, hold] = expectedOf(&page, f.name, f.limits);
        bool byEnter = false;
        for (const double v : triedValues(expected)) {
            if (!f.widget || !usable(f.widget))
                return; // the page disabled it (a count that hides rows)
            page.ensureWidgetVisible(f.widget);
            f.widget->setFocus(Qt::TabFocusReason);
            const QString text = typed(v);
            typeInto(f.widget, text);
            ++tried;
            expectKept(where, text, hold, lineOf(f.widget)->text());
            const std::size_t asked = m_harness.prompt().messages().size();
            QTest::keyClick(byEnter ? f.widget.data() : QApplication::focusWidget(),
                            byEnter ? Qt::Key_Return : Qt::Key_Tab);
            expectShown(where, byEnter ? QStringLiteral("Enter") : QStringLiteral("Tab"), v, expected, hold,
                        shownText(f.widget));
            expectQuiet(where, text, asked);
            byEnter = !byEnter;
        }
        // Letters are typed too, and refused when the field is left.
        letters(f, where);
        const Fixed* fixed = fixedEntry(&page, f.name);
        if (hold != Hold::Against && (fixed == nullptr || fixed->kept == Kept::ByTheDevice))
            m_held.push_back({f.widget, where, expected.high});
    }

    // The same for a cell of the first row: the cell editor opens with F2.
    void cell(CQorDeviceFormView& page, const RangedCell& c, const QString& where)
    {
        const Fixed* fixed = fixedEntry(&page, c.name);
        if (!c.limits && fixed == nullptr) {
            fault(where, QStringLiteral("a whole-number column whose limits the sweep does not know"));
            return;
        }
        const auto [expected, hold] = expectedOf(&page, c.name, c.limits.value_or(Limits{}));
        // A row counts when it is ticked, as the user ticks it.
        if (c.grid->gridModel().hasCheckBoxes() && !c.grid->isChecked(0))
            c.grid->model()->setData(c.grid->model()->index(0, 0), Qt::Checked, Qt::CheckStateRole);
        bool byEnter = false;
        for (const double v : triedValues(expected)) {
            widgets::CGridListCtrlEx* grid = c.grid;
            if (grid == nullptr || !usable(grid) || grid->rowCount() == 0)
                return;
            page.ensureWidgetVisible(grid);
            grid->setFocus(Qt::TabFocusReason);
            grid->setCurrentIndex(grid->model()->index(0, c.column));
            QTest::keyClick(grid, Qt::Key_F2);
            auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            if (editor == nullptr || !grid->isAncestorOf(editor)) {
                fault(where, QStringLiteral("F2 opens no editor"));
                return;
            }
            const QString text = typed(v);
            typeInto(editor, text);
            ++tried;
            expectKept(where, text, hold, editor->text());
            const std::size_t asked = m_harness.prompt().messages().size();
            QTest::keyClick(editor, byEnter ? Qt::Key_Return : Qt::Key_Tab);
            // The grid takes the edit on the next turn of the event loop.
            QApplication::processEvents();
            // Tab goes on into the next cell's editor, which is left unchanged.
            if (QWidget* next = QApplication::focusWidget();
                next != nullptr && grid->isAncestorOf(next) && next != grid && next != grid->viewport()) {
                QTest::keyClick(next, Qt::Key_Escape);
                QApplication::processEvents();
            }
            QApplication::setActiveWindow(grid->window());
            expectShown(where, byEnter ? QStringLiteral("Enter") : QStringLiteral("Tab"), v, expected, hold,
                        grid->cellText(0, c.column));
            expectQuiet(where, text, asked);
            byEnter = !byEnter;
        }
        if (widgets::CGridListCtrlEx* grid = c.grid;
            grid != nullptr && usable(grid) && grid->rowCount() > 0) {
            const QString before = grid->cellText(0, c.column);
            grid->setFocus(Qt::TabFocusReason);
            grid->setCurrentIndex(grid->model()->index(0, c.column));
            QTest::keyClick(grid, Qt::Key_F2);
            if (auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                editor != nullptr && grid->isAncestorOf(editor)) {
                const std::size_t asked = m_harness.prompt().messages().size();
                typeInto(editor, QStringLiteral("x"));
                QTest::keyClick(editor, Qt::Key_Return);
                QApplication::processEvents();
                expectRefused(where, asked, before, grid->cellText(0, c.column));
            }
        }
        m_heldCells.push_back({c.grid, c.column, where, expected.high});
    }

    // Types into the first two sections of a time field, everything selected
    // first as in the other fields: one past each limit (24 hours, 60
    // minutes), the lowest time and digits far past the limits, each left by
    // Tab (and on a page by Enter in turn). Every digit stands until the field
    // is left; then it shows the nearest limits.
    void time(QWidget* window, QTimeEdit* edit, const QString& where, bool byEnterToo)
    {
        bool byEnter = false;
        for (const char* digits : {"2460", "0000", "9999"}) {
            if (!usable(edit))
                return;
            if (auto* page = qobject_cast<CQorDeviceFormView*>(window))
                page->ensureWidgetVisible(edit);
            edit->setFocus(Qt::TabFocusReason);
            const QTime before = edit->time();
            const QString text = QLatin1String(digits);
            typeInto(edit, text);
            ++tried;
            const QString whileTyping = lineOf(edit)->text();
            if (!whileTyping.startsWith(text.left(2)) || !whileTyping.contains(text.mid(2)))
                fault(where,
                      QStringLiteral("typing %1 shows \"%2\": a digit was refused").arg(text, whileTyping));
            const std::size_t asked = m_harness.prompt().messages().size();
            QTest::keyClick(edit, byEnter ? Qt::Key_Return : Qt::Key_Tab);
            const QTime held = heldTime(*edit, before, text.left(2).toInt(), text.mid(2).toInt());
            if (edit->time() != held || lineOf(edit)->text() != held.toString(edit->displayFormat()))
                fault(where, QStringLiteral("%1 left by %2 shows \"%3\", not %4")
                                 .arg(text, byEnter ? QStringLiteral("Enter") : QStringLiteral("Tab"),
                                      lineOf(edit)->text(), held.toString(edit->displayFormat())));
            expectQuiet(where, text, asked);
            byEnter = byEnterToo && !byEnter;
        }
        if (!runningClock(window, edit)) {
            const int step = deviceStep(edit);
            const int seconds = QTime(0, 0).secsTo(edit->time());
            m_heldTimes.push_back({edit, where, QTime(0, 0).addSecs(seconds / step * step)});
        }
    }

    // Types a day, a month and a year into a date field, everything selected
    // first, in the order the field shows them: one past each limit of the
    // day and the month with the year before the field's range, nought in
    // each with a year one digit longer than fits (where the year comes
    // last), and digits far past the limits of the day and the month in the
    // year the field showed; each left by Tab (and on a page by Enter in
    // turn). Every digit stands until the field is left; then it shows the
    // nearest date it holds.
    void date(QWidget* window, QDateEdit* edit, const QString& where, bool byEnterToo)
    {
        bool byEnter = false;
        const int year = edit->date().year();
        const bool yearLast = edit->sectionAt(edit->sectionCount() - 1) == QDateTimeEdit::YearSection;
        struct Typed
        {
            int day, month, year;
        };
        for (const Typed t : {Typed{32, 13, edit->minimumDate().year() - 1},
                              Typed{0, 0, yearLast ? 99999 : 9999}, Typed{99, 99, year}}) {
            if (!usable(edit))
                return;
            if (auto* page = qobject_cast<CQorDeviceFormView*>(window))
                page->ensureWidgetVisible(edit);
            edit->setFocus(Qt::TabFocusReason);
            QStringList parts;
            for (int i = 0; i < edit->sectionCount(); ++i) {
                const QDateTimeEdit::Section section = edit->sectionAt(i);
                if (section == QDateTimeEdit::DaySection)
                    parts << QStringLiteral("%1").arg(t.day, 2, 10, QLatin1Char('0'));
                else if (section == QDateTimeEdit::MonthSection)
                    parts << QStringLiteral("%1").arg(t.month, 2, 10, QLatin1Char('0'));
                else
                    parts << QStringLiteral("%1").arg(t.year, 4, 10, QLatin1Char('0'));
            }
            typeInto(edit, parts.join(QString()));
            ++tried;
            const QString whileTyping = lineOf(edit)->text();
            for (const QString& part : parts)
                if (!whileTyping.contains(part))
                    fault(where, QStringLiteral("typing %1 shows \"%2\": a digit was refused")
                                     .arg(parts.join(QLatin1Char(' ')), whileTyping));
            const std::size_t asked = m_harness.prompt().messages().size();
            QTest::keyClick(edit, byEnter ? Qt::Key_Return : Qt::Key_Tab);
            const QDate held = heldDate(*edit, t.day, t.month, t.year);
            if (edit->date() != held || lineOf(edit)->text() != held.toString(edit->displayFormat()))
                fault(where, QStringLiteral("%1 left by %2 shows \"%3\", not %4")
                                 .arg(parts.join(QLatin1Char(' ')),
                                      byEnter ? QStringLiteral("Enter") : QStringLiteral("Tab"),
                                      lineOf(edit)->text(), held.toString(edit->displayFormat())));
            // A device counts days from 1 January 2000 in 16 bits: a later
            // date is no date it can hold.
            if (edit->date() > QDate(2000, 1, 1).addDays(65535))
                fault(where, QStringLiteral("%1 shows \"%2\", past the last day a device counts")
                                 .arg(parts.join(QLatin1Char(' ')), lineOf(edit)->text()));
            expectQuiet(where, parts.join(QString()), asked);
            byEnter = byEnterToo && !byEnter;
        }
        if (!runningClock(window, edit))
            m_heldDates.push_back({edit, where, edit->date()});
    }

    // Saves the page and reads it again: every field shows its high limit,
    // which is what the device now holds.
    void saveAndReadBack(CQorDeviceFormView& page, const std::function<bool()>& settled)
    {
        if (m_held.empty() && m_heldCells.empty() && m_heldTimes.empty() && m_heldDates.empty())
            return;
        CQorDeviceDoc* doc = m_harness.document();
        m_harness.simulator().mark();
        doc->OnSettingsSaveChanges();
        if (!m_harness.runUntil(settled))
            fault(page.windowTitle(), QStringLiteral("the save does not end"));
        if (page.isModified())
            fault(page.windowTitle(), QStringLiteral("still modified after the save"));
        const bool wrote = !m_harness.simulator().writesSinceMark().isEmpty();
        CQorDeviceFormView::RequestEveryPage(*doc, CQorDeviceFormView::Request::FullRefresh);
        if (!m_harness.runUntil(settled))
            fault(page.windowTitle(), QStringLiteral("the read does not end"));
        bool anyChanged = false;
        for (const Held& h : m_held) {
            if (!h.widget)
                continue;
            const auto shown = shownNumber(shownText(h.widget));
            if (!shown || !near(*shown, h.value))
                fault(h.where, QStringLiteral("the device holds \"%1\" after the save, not %2")
                                   .arg(shownText(h.widget))
                                   .arg(h.value));
            anyChanged = true;
        }
        for (const HeldCell& h : m_heldCells) {
            if (!h.grid || h.grid->rowCount() == 0)
                continue;
            const auto shown = shownNumber(h.grid->cellText(0, h.column));
            if (!shown || !near(*shown, h.value))
                fault(h.where, QStringLiteral("the device holds \"%1\" after the save, not %2")
                                   .arg(h.grid->cellText(0, h.column))
                                   .arg(h.value));
            anyChanged = true;
        }
        for (const HeldTime& h : m_heldTimes) {
            if (!h.edit)
                continue;
            if (h.edit->time() != h.value)
                fault(h.where, QStringLiteral("the device holds \"%1\" after the save, not %2")
                                   .arg(lineOf(h.edit)->text(), h.value.toString(h.edit->displayFormat())));
            anyChanged = true;
        }
        for (const HeldDate& h : m_heldDates) {
            if (!h.edit)
                continue;
            if (h.edit->date() != h.value)
                fault(h.where, QStringLiteral("the device holds \"%1\" after the save, not %2")
                                   .arg(lineOf(h.edit)->text(), h.value.toString(h.edit->displayFormat())));
            anyChanged = true;
        }
        if (anyChanged && !wrote)
            fault(page.windowTitle(), QStringLiteral("the save wrote nothing"));
        m_held.clear();
        m_heldCells.clear();
        m_heldTimes.clear();
        m_heldDates.clear();
    }

    // Sweeps the ranged fields of an editor that a page opened: every value
    // is left by Tab, the last (the high limit) by Enter, which takes the
    // editor's default button; `stored` gets what OK must have kept.
    void editor(QDialog* dialog, const QString& where,
                std::vector<std::pair<QString, std::optional<double>>>& stored,
                std::vector<std::pair<QString, QTime>>& storedTimes,
                std::vector<std::pair<QString, QDate>>& storedDates)
    {
        QStringList refusing;
        const std::vector<Ranged> ranged = rangedFields(dialog, refusing);
        for (const QString& name : refusing)
            fault(where + QLatin1Char('/') + name, QStringLiteral("a validator refuses keystrokes"));
        for (const Ranged& f : ranged) {
            const QString at = where + QLatin1Char('/') + f.name;
            const auto [expected, hold] = expectedOf(dialog, f.name, f.limits);
            bool all = true;
            for (const double v : triedValues(expected)) {
                if (!f.widget || !usable(f.widget)) {
                    all = false;
                    break;
                }
                f.widget->setFocus(Qt::TabFocusReason);
                const QString text = typed(v);
                typeInto(f.widget, text);
                ++tried;
                expectKept(at, text, hold, lineOf(f.widget)->text());
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                expectShown(at, QStringLiteral("Tab"), v, expected, hold, shownText(f.widget));
            }
            if (qobject_cast<QAbstractSpinBox*>(f.widget) != nullptr)
                letters(f, at);
            stored.emplace_back(f.name,
                                all && hold != Hold::Against ? std::optional(expected.high) : std::nullopt);
        }
        QStringList refusingTimes;
        for (const QPointer<QTimeEdit>& t : timeFields(dialog, refusingTimes)) {
            if (!t)
                continue;
            const QString at = where + QLatin1Char('/') + fieldName(t);
            const QTime original = t->time();
            time(dialog, t, at, false);
            m_heldTimes.clear();
            // The time typed back as it was, digit after digit: a list that
            // keeps its rows in time order finds the same row again.
            if (!t || !usable(t))
                continue;
            t->setFocus(Qt::TabFocusReason);
            typeInto(t, original.toString(QStringLiteral("HHmmss")).left(2 * t->sectionCount()));
            QTest::keyClick(t, Qt::Key_Tab);
            if (t->time() != original)
                fault(at, QStringLiteral("typed back as %1, it shows \"%2\"")
                              .arg(original.toString(t->displayFormat()), lineOf(t)->text()));
            storedTimes.emplace_back(fieldName(t), original);
        }
        for (const QString& name : refusingTimes)
            fault(where + QLatin1Char('/') + name, QStringLiteral("a time field refuses digits"));
        QStringList refusingDates;
        for (const QPointer<QDateEdit>& d : dateFields(dialog, refusingDates)) {
            if (!d)
                continue;
            const QString at = where + QLatin1Char('/') + fieldName(d);
            const QDate original = d->date();
            date(dialog, d, at, false);
            // Typed back as it was: a list that keeps its rows in date order
            // finds the same row again.
            if (!d || !usable(d))
                continue;
            d->setFocus(Qt::TabFocusReason);
            QString digits;
            for (int i = 0; i < d->sectionCount(); ++i) {
                const QDateTimeEdit::Section section = d->sectionAt(i);
                digits +=
                    original.toString(section == QDateTimeEdit::DaySection     ? QStringLiteral("dd")
                                      : section == QDateTimeEdit::MonthSection ? QStringLiteral("MM")
                                                                               : QStringLiteral("yyyy"));
            }
            typeInto(d, digits);
            QTest::keyClick(d, Qt::Key_Tab);
            if (d->date() != original)
                fault(at, QStringLiteral("typed back as %1, it shows \"%2\"")
                              .arg(original.toString(d->displayFormat()), lineOf(d)->text()));
            storedDates.emplace_back(fieldName(d), original);
        }
        m_heldDates.clear();
        for (const QString& name : refusingDates)
            fault(where + QLatin1Char('/') + name, QStringLiteral("a date field refuses digits"));
        // The last field takes one digit more than fits and Enter, which the
        // dialog's default button answers.
        if (!ranged.empty() && ranged.back().widget && usable(ranged.back().widget)) {
            const Ranged& last = ranged.back();
            last.widget->setFocus(Qt::TabFocusReason);
            typeInto(last.widget, typed(triedValues(last.limits).front()));
            QTest::keyClick(last.widget, Qt::Key_Return);
        }
        if (dialog->isVisible()) {
            if (auto* box = dialog->findChild<QDialogButtonBox*>();
                box != nullptr && box->button(QDialogButtonBox::Ok) != nullptr)
                QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
        }
        if (dialog->isVisible()) {
            fault(where, QStringLiteral("OK does not close the editor"));
            dialog->reject();
            stored.clear();
            storedTimes.clear();
            storedDates.clear();
        }
    }

    // Opens the editor of the first row of each list of the page by its
    // "Bearbeiten" button, sweeps it, and opens it again: it shows what was kept.
    void editors(CQorDeviceFormView& page, const QString& pageName)
    {
        QList<QPointer<QAbstractItemView>> lists;
        for (QAbstractItemView* view : page.formWidget()->findChildren<QAbstractItemView*>())
            if (usable(view) && qobject_cast<QHeaderView*>(view) == nullptr && view->model() != nullptr &&
                view->model()->rowCount() > 0)
                lists.append(view);
        for (const QPointer<QAbstractItemView>& view : lists) {
            if (!view)
                continue;
            const QModelIndex first = view->model()->index(0, view->model()->columnCount() > 1 ? 1 : 0);
            page.ensureWidgetVisible(view);
            view->scrollTo(first);
            view->setCurrentIndex(first);
            if (view->selectionModel() != nullptr)
                view->selectionModel()->select(first, QItemSelectionModel::ClearAndSelect |
                                                          QItemSelectionModel::Rows);
            QApplication::processEvents();
            QAbstractButton* edit = editButton(page);
            if (edit == nullptr)
                continue;
            const QString where =
                pageName + QStringLiteral("/") + fieldName(view) + QStringLiteral(" editor");
            std::vector<std::pair<QString, std::optional<double>>> stored;
            std::vector<std::pair<QString, QTime>> storedTimes;
            std::vector<std::pair<QString, QDate>> storedDates;
            bool opened = false;
            test::onNextModal<QDialog>([&](QDialog* d) {
                opened = true;
                editor(d, where, stored, storedTimes, storedDates);
            });
            page.ensureWidgetVisible(edit);
            QTest::mouseClick(edit, Qt::LeftButton);
            QApplication::processEvents();
            if (!opened || (stored.empty() && storedTimes.empty() && storedDates.empty()))
                continue;
            ++editorsOpened;
            view->setCurrentIndex(first);
            test::onNextModal<QDialog>([&](QDialog* d) {
                // The editor finds its fields in the same order again.
                QStringList ignored;
                const std::vector<Ranged> again = rangedFields(d, ignored);
                for (std::size_t i = 0; i < std::min(again.size(), stored.size()); ++i) {
                    const auto& [name, value] = stored[i];
                    QWidget* w = again[i].widget;
                    const auto shown = shownNumber(shownText(w));
                    if (value && (again[i].name != name || !shown || !near(*shown, *value)))
                        fault(where + QLatin1Char('/') + name,
                              QStringLiteral("OK kept \"%1\", not %2").arg(shownText(w)).arg(*value));
                }
                QStringList ignoredTimes;
                const std::vector<QPointer<QTimeEdit>> times = timeFields(d, ignoredTimes);
                for (std::size_t i = 0; i < std::min(times.size(), storedTimes.size()); ++i) {
                    const auto& [name, value] = storedTimes[i];
                    if (times[i] && (fieldName(times[i]) != name || times[i]->time() != value))
                        fault(where + QLatin1Char('/') + name,
                              QStringLiteral("OK kept \"%1\", not %2")
                                  .arg(lineOf(times[i])->text(), value.toString(times[i]->displayFormat())));
                }
                const std::vector<QPointer<QDateEdit>> dates = dateFields(d, ignoredTimes);
                for (std::size_t i = 0; i < std::min(dates.size(), storedDates.size()); ++i) {
                    const auto& [name, value] = storedDates[i];
                    if (dates[i] && (fieldName(dates[i]) != name || dates[i]->date() != value))
                        fault(where + QLatin1Char('/') + name,
                              QStringLiteral("OK kept \"%1\", not %2")
                                  .arg(lineOf(dates[i])->text(), value.toString(dates[i]->displayFormat())));
                }
                d->reject();
            });
            QTest::mouseClick(edit, Qt::LeftButton);
            QApplication::processEvents();
        }
    }

    int editorsOpened = 0;

private:
    struct Held
    {
        QPointer<QWidget> widget;
        QString where;
        double value;
    };
    struct HeldCell
    {
        QPointer<widgets::CGridListCtrlEx> grid;
        int column;
        QString where;
        double value;
    };
    test::PageHarness& m_harness;
    std::vector<Held> m_held;
    std::vector<HeldCell> m_heldCells;
    struct HeldTime
    {
        QPointer<QTimeEdit> edit;
        QString where;
        QTime value;
    };
    std::vector<HeldTime> m_heldTimes;
    struct HeldDate
    {
        QPointer<QDateEdit> edit;
        QString where;
        QDate value;
    };
    std::vector<HeldDate> m_heldDates;
};

struct SweepCase
{
    test::PageShard shard;
    int english = 0;
};

void PrintTo(const SweepCase& c, std::ostream* out)
{
    test::PrintTo(c.shard, out);
    *out << (c.english != 0 ? " english" : " german");
}

class RangedFieldSweep : public testing::TestWithParam<SweepCase>
{};

TEST_P(RangedFieldSweep, TakesWhatIsTypedAndShowsTheNearestLimit)
{
    const SweepCase param = GetParam();
    const test::PageShard& shard = param.shard;
    const test::ScopedPageLanguage language(param.english);
    const test::ScopedLocale locale(param.english != 0 ? test::ScopedLocale::english()
                                                       : test::ScopedLocale::german());
    test::PageHarness harness;
    ASSERT_TRUE(test::openDemonstration(harness, shard.device));
    QWidget* window = harness.window();
    const QList<QTreeWidgetItem*> items = test::pageItems(*harness.tree());
    CQorDeviceDoc* doc = harness.document();
    const auto settled = [doc] { return test::pagesSettled(*doc); };
    Sweep sweep(harness);
    int fields = 0;
    for (int i = shard.shard; i < items.size(); i += shard.of) {
        const int key = CNavTreeCtrl::itemKey(items[i]);
        const int sub = CNavTreeCtrl::itemSubIndex(items[i]);
        const QString pageName = items[i]->text(0);
        CQorDeviceFormView* page = harness.openItem(key, sub);
        ASSERT_NE(page, nullptr) << pageName.toStdString();
        ASSERT_TRUE(harness.runUntil(settled));
        // The keys go to the program's window, also after an editor closed.
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QStringList refusing;
        const std::vector<Ranged> ranged = rangedFields(page->formWidget(), refusing);
        for (const QString& name : refusing)
            sweep.fault(pageName + QLatin1Char('/') + name, QStringLiteral("a validator refuses keystrokes"));
        for (const Ranged& f : ranged) {
            sweep.field(*page, f, pageName + QLatin1Char('/') + f.name);
            ++fields;
        }
        for (const RangedCell& c : rangedCells(page->formWidget())) {
            sweep.cell(*page, c, pageName + QLatin1Char('/') + c.name);
            ++fields;
        }
        QStringList refusingTimes;
        for (const QPointer<QTimeEdit>& t : timeFields(page->formWidget(), refusingTimes)) {
            if (t)
                sweep.time(page, t, pageName + QLatin1Char('/') + fieldName(t), true);
            ++fields;
        }
        for (const QString& name : refusingTimes)
            sweep.fault(pageName + QLatin1Char('/') + name, QStringLiteral("a time field refuses digits"));
        QStringList refusingDates;
        for (const QPointer<QDateEdit>& d : dateFields(page->formWidget(), refusingDates)) {
            if (d)
                sweep.date(page, d, pageName + QLatin1Char('/') + fieldName(d), true);
            ++fields;
        }
        for (const QString& name : refusingDates)
            sweep.fault(pageName + QLatin1Char('/') + name, QStringLiteral("a date field refuses digits"));
        sweep.saveAndReadBack(*page, settled);
        sweep.editors(*page, pageName);
        ASSERT_TRUE(harness.runUntil(settled));
        if (page->isModified()) {
            doc->OnSettingsSaveChanges();
            ASSERT_TRUE(harness.runUntil(settled));
        }
    }
    EXPECT_GT(fields, 0);
    EXPECT_TRUE(sweep.faults.isEmpty())
        << sweep.faults.size() << " faults in " << sweep.tried << " entries:\n"
        << sweep.faults.join(QLatin1Char('\n')).toStdString();
}

std::vector<SweepCase> sweepCases()
{
    // Both demonstration controllers, and the lights, doser and controllers
    // the demonstration does not have.
    std::vector<SweepCase> cases;
    for (const int english : {0, 1})
        for (const test::PageShard& shard : test::pageShards({3, 3, 1, 1, 1, 1, 1, 1}))
            cases.push_back({shard, english});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Demonstration, RangedFieldSweep, testing::ValuesIn(sweepCases()),
                         [](const testing::TestParamInfo<SweepCase>& info) {
                             return std::string(info.param.shard.device.simulated) + "_" +
                                    std::to_string(info.param.shard.shard + 1) +
                                    (info.param.english != 0 ? "_english" : "_german");
                         });

} // namespace
