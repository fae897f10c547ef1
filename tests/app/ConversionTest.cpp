// Values that a page shows in another unit or scale than the device keeps:
// hundredths and thousandths, tenths, percent of a byte or of 63, a
// difference in °F. Each row presets a device value whose exact conversion
// lies where truncating would show another text, and types a text whose
// exact conversion lies where truncating would write another number, in the
// user's German notation, with real keys, through the page's navigation
// item; the save writes that one number.
//
// A value is a field of the page, a cell of its list, a row of its property
// grid, or a field of an editor that a button of the page opens.

#include "PageRows.h"

#include "shell/QorDeviceFormView.h"
#include "support/DialogDriver.h"
#include "support/ScopedLocale.h"
#include "widgets/CGridListCtrlEx.h"
#include "widgets/CMyPropertyGridCtrl.h"
#include "widgets/EditorDialog.h"

#include <gtest/gtest.h>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidgetItem>

#include <optional>
#include <ostream>
#include <string>

namespace {

struct Conversion
{
    const char* what;
    const char* device;
    model::Family family;
    int key;
    int sub;
    QStringList simulator; // the preset device value, and what the field needs to be there
    const char* field;     // the control's name, or "label:" and the text of the label beside it
    const char* shown;     // what the field shows for the preset value
    const char* typed;
    const char* write; // the save's write of the number
    // A column of the page's list: the value is row 0's cell there, edited
    // in the list's own editor (the field then unused).
    int cell = -1;
    // A button of the page that opens an editor on the list's row 0: the
    // value is then `shown` in the list's `cell` and `editorShown` in the
    // editor's `field`, typed there and confirmed with OK.
    const char* editor = nullptr;
    const char* editorShown = nullptr;
    // The editor writes the value as it is confirmed, without the page's save.
    bool atOnce = false;
    // A row of the page's property grid, by its data number: the value is
    // its text, edited in the grid's own editor (the field then unused).
    int property = -1;
    // With an editor and no list: the page's field that shows the value.
    const char* shownIn = nullptr;
};

void PrintTo(const Conversion& c, std::ostream* out)
{
    *out << c.device << ' ' << c.what;
}

// The field to the right of a label in a grid or form.
QWidget* besideLabel(QWidget* within, const QString& text)
{
    for (QLabel* label : within->findChildren<QLabel*>()) {
        if (label->text() != text || label->parentWidget() == nullptr)
            continue;
        for (QLayout* layout : label->parentWidget()->findChildren<QLayout*>()) {
            const int at = layout->indexOf(label);
            if (at < 0)
                continue;
            if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
                int row = 0, column = 0, rows = 0, columns = 0;
                grid->getItemPosition(at, &row, &column, &rows, &columns);
                if (QLayoutItem* item = grid->itemAtPosition(row, column + columns))
                    return item->widget();
            } else if (auto* form = qobject_cast<QFormLayout*>(layout)) {
                int row = 0;
                QFormLayout::ItemRole role{};
                form->getItemPosition(at, &row, &role);
                if (QLayoutItem* item = form->itemAt(row, QFormLayout::FieldRole))
                    return item->widget();
            }
        }
    }
    return nullptr;
}

// The first line edit in the group box of that title.
QWidget* inGroup(QWidget* within, const QString& title)
{
    for (QGroupBox* group : within->findChildren<QGroupBox*>()) {
        if (group->title() == title)
            return group->findChild<QLineEdit*>();
    }
    return nullptr;
}

QWidget* findField(QWidget* within, const QString& field)
{
    if (field.startsWith(QLatin1String("label:")))
        return besideLabel(within, field.mid(6));
    if (field.startsWith(QLatin1String("group:")))
        return inGroup(within, field.mid(6));
    return within->findChild<QWidget*>(field);
}

// The grid's item of the row: the one of that name that shows that value.
QTreeWidgetItem* propertyItem(const widgets::CMyPropertyGridCtrl& grid, widgets::PropertyId id)
{
    for (QTreeWidgetItem* item : grid.findItems(grid.name(id), Qt::MatchExactly | Qt::MatchRecursive, 0)) {
        if (item->text(1) == grid.value(id))
            return item;
    }
    return nullptr;
}

QLineEdit* editOf(QWidget* field)
{
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(field))
        return spin->findChild<QLineEdit*>();
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        return edit;
    // A row of its own: the number's edit beside a choice.
    return field->findChild<QLineEdit*>();
}

class Conversions : public testing::TestWithParam<Conversion>
{
protected:
    test::ScopedLocale german{test::ScopedLocale::german()};
    test::PageHarness harness;
};

TEST_P(Conversions, TheDeviceValueShowsAndTheTypedTextIsWrittenRounded)
{
    const Conversion& c = GetParam();
    harness.app().settings.expertMode = true;
    // Dialogs that a page opens by itself are closed; the editor of a row is the test's.
    std::optional<test::ModalCloser> closer;
    closer.emplace();
    std::string why;
    CQorDeviceFormView* page = test::openRowPage(harness, c.device, c.family, c.simulator, c.key, c.sub, why);
    ASSERT_NE(page, nullptr) << why;
    // The text typed over what the edit holds, and the edit left as a user leaves it.
    const auto type = [&c](QWidget* field, QLineEdit* edit, int leaveWith) {
        field->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromUtf8(c.typed));
        QTest::keyClick(edit, static_cast<Qt::Key>(leaveWith));
    };
    // A cell's text typed into the editor that a double click opens at `at`.
    const auto typeInCell = [&type](QAbstractItemView* view, const QPoint& at) {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
        for (QLineEdit* edit : view->viewport()->findChildren<QLineEdit*>()) {
            if (edit->isVisible()) {
                type(edit, edit, Qt::Key_Return);
                return true;
            }
        }
        return false;
    };
    if (c.property >= 0) {
        auto* grid = page->formWidget()->findChild<widgets::CMyPropertyGridCtrl*>();
        ASSERT_NE(grid, nullptr);
        const widgets::PropertyId id = grid->find(c.property);
        ASSERT_GE(id, 0) << "no row " << c.property;
        EXPECT_EQ(grid->value(id).toStdString(), c.shown);
        QTreeWidgetItem* item = propertyItem(*grid, id);
        ASSERT_NE(item, nullptr);
        QApplication::setActiveWindow(page->window());
        page->ensureWidgetVisible(grid);
        grid->scrollToItem(item);
        const QPoint value(grid->header()->sectionViewportPosition(1) + grid->header()->sectionSize(1) / 2,
                           grid->visualItemRect(item).center().y());
        ASSERT_TRUE(typeInCell(grid, value)) << "no editor";
    } else if (c.cell < 0 && c.editor == nullptr) {
        QWidget* field = findField(page->formWidget(), QLatin1String(c.field));
        ASSERT_NE(field, nullptr) << c.field;
        QLineEdit* edit = editOf(field);
        ASSERT_NE(edit, nullptr) << c.field;
        ASSERT_TRUE(field->isVisible() && field->isEnabled()) << c.field;
        EXPECT_EQ(edit->text().toStdString(), c.shown);
        QApplication::setActiveWindow(page->window());
        page->ensureWidgetVisible(field);
        type(field, edit, Qt::Key_Tab);
    } else if (c.editor != nullptr) {
        auto* list = page->formWidget()->findChild<widgets::CGridListCtrlEx*>();
        QLineEdit* shownIn = nullptr;
        if (c.shownIn != nullptr) {
            QWidget* field = findField(page->formWidget(), QString::fromUtf8(c.shownIn));
            shownIn = field != nullptr ? editOf(field) : nullptr;
            ASSERT_NE(shownIn, nullptr) << c.shownIn;
            ASSERT_TRUE(harness.runUntil([&] { return !shownIn->text().isEmpty(); }, 20));
            EXPECT_EQ(shownIn->text().toStdString(), c.shown);
        } else {
            ASSERT_NE(list, nullptr);
            ASSERT_GT(list->rowCount(), 0);
            // A live value is shown once the page's poll has read it.
            ASSERT_TRUE(harness.runUntil([&] { return !list->cellText(0, c.cell).isEmpty(); }, 20));
            EXPECT_EQ(list->cellText(0, c.cell).toStdString(), c.shown);
        }
        QPushButton* open = nullptr;
        for (QPushButton* b : page->formWidget()->findChildren<QPushButton*>()) {
            if (b->text() == QString::fromUtf8(c.editor))
                open = b;
        }
        ASSERT_NE(open, nullptr) << c.editor;
        QApplication::setActiveWindow(page->window());
        if (shownIn == nullptr) {
            const QRect cell = list->visualRect(list->model()->index(0, c.cell));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        }
        bool confirmed = false;
        closer.reset();
        test::onNextModal<CEditorDialog>([&](CEditorDialog* editor) {
            QWidget* field = findField(editor, QLatin1String(c.field));
            QLineEdit* edit = field != nullptr ? editOf(field) : nullptr;
            if (edit == nullptr) {
                ADD_FAILURE() << "no " << c.field << " in the editor";
                editor->reject();
                return;
            }
            EXPECT_EQ(edit->text().toStdString(), c.editorShown);
            type(field, edit, Qt::Key_Tab);
            QPushButton* ok = editor->buttons()->button(QDialogButtonBox::Ok);
            QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
            confirmed = true;
        });
        harness.simulator().mark();
        QTest::mouseClick(open, Qt::LeftButton, {}, open->rect().center());
        ASSERT_TRUE(confirmed) << "no editor";
    } else {
        auto* list = page->formWidget()->findChild<widgets::CGridListCtrlEx*>();
        ASSERT_NE(list, nullptr);
        ASSERT_GT(list->rowCount(), 0);
        EXPECT_EQ(list->cellText(0, c.cell).toStdString(), c.shown);
        QApplication::setActiveWindow(page->window());
        const QRect cell = list->visualRect(list->model()->index(0, c.cell));
        ASSERT_TRUE(typeInCell(list, cell.center())) << "no editor";
    }
    harness.idle(2);
    if (!c.atOnce) {
        ASSERT_TRUE(page->isModified());
        ASSERT_TRUE(test::saveRowPage(harness, *page));
    }
    // Pages that save a whole record write its other numbers too: the one number is written once, so.
    const QString number = QString::fromLatin1(c.write).section(QLatin1Char(' '), 0, 1) + QLatin1Char(' ');
    const QStringList writes = harness.simulator().writesSinceMark();
    EXPECT_EQ(writes.filter(number).join(QLatin1String(", ")).toStdString(), c.write)
        << writes.join(QLatin1String(", ")).toStdString();
}

using model::Family;
using test::presets;

// Expected values, worked out by hand:
// - The average moon phase: 29531 thousandths of a day show as 29,531 days;
//   32,007 days are 32006.999999999996 thousandths in floating point, 32007.
// - The logo's brightness byte: 53 is 20.78 % and shows 21 %; 25 % is 63.75
//   (+ 0.5, truncated: 64).
// - The latitude in tenths of a degree: 52,37° is 523.7 tenths, rounded 524.
// - The Vazu's wave durations in hundredths of a second: 229 is 2.29 s, shown
//   with one decimal 2,3; 4,1 s is 409.99999999999994 in floating point, 410.
//   The longest wave the other way round: 409 shows 4,1; 2,3 s are
//   229.99999999999997, 230.
// - The cloud shift in tenths of a second, in bits 11 to 15 of the channel's
//   time-shift word: 23 shows 2,3 s, and 2,7 s go out as 27 x 2048.
// - A timer's dosing amount and flow in tenths of a millilitre: 2,37 mL is
//   23.7 tenths, 24; 12,38 mL a minute are 123.8 tenths, 124.
// - The touch display's backlight in 63rds: 32 is 50.79 % and shows the
//   integer part, 50 %; 52 % are 32.76, rounded by the bus to 33.
// - The light reduction's excess in tenths of °C, shown in °F as a
//   difference: 23 tenths are 4,14 °F; 4,1 °F are 2.278 °C, 22.78 tenths, 23.
// - A flow sensor's calibration in hundredths of a millilitre per pulse:
//   2488 shows 24,88 mL/Puls; 1,13 are 112.99999999999999, 113.
// - A 1-10 V interface's voltages in millivolts, listed with one decimal and
//   edited to the millivolt: 2360 lists as 2,4 V and edits as 2,360; 1,005 V
//   are 1004.9999999999999 mV, 1005. U max: 8360 lists as 8,4 V; 8,001 V are
//   8000.999999999999 mV, 8001.
// - A socket's operating hours, counted in minutes: 76 minutes list as 1,3 h
//   (1.267) and are offered as 1,27 h to set; 1,23 h are 73.8 minutes, 74.
// - A sensor input's operating hours, shown in whole hours: 100 minutes are
//   1.667 h, 2 h, also offered so; 1,23 h are 73.8 minutes, 74.
// - A sea-water conductivity input's density offset in ten-thousandths of a
//   kg/l, shown with three decimals: 27 is 0,0027, 0,003 kg/l; 0,0029 kg/l are
//   28.999999999999996, 29. The third input's settings begin at 52.
// - A light's efficacy in mW/W, kept as hundredths with bit 15 set: 0x8000 +
//   29 shows 0,29 (0.28999999999999998); 4,1 mW/W are 409.99999999999994
//   hundredths, 0x8000 + 410 = 33178.
// - The touch display's chart range of a temperature sensor in percent of 0
//   to 40 °C, the lower bound in the high byte: 26 % are 10.4, as a float
//   10.3999996, 10,40 °C; 12,7 °C are 31.75 %, 32: 32 x 256 + 75 = 8267.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Conversions,
    testing::Values(
        Conversion{"moon phase duration", "vantorix4", Family::Vantorix4, 275, 0, presets({"1974=29531"}),
                   "phaseDays", "29,531", "32,007", "W 1974 32007"},
        Conversion{"logo brightness", "vantorix4", Family::Vantorix4, 270, 0, presets({"903=53"}),
                   "logoBrightness", "21 %", "25", "W 903 64"},
        Conversion{"latitude", "vantorix4", Family::Vantorix4, 270, 0, presets({"913=525"}),
                   "label:Breitengrad", "52,5", "52,37", "W 913 524"},
        Conversion{"shortest wave", "vazu", Family::Vazu, 217, 0, presets({"986=229", "987=1"}),
                   "label:Min. Wellendauer", "2,3", "4,1", "W 986 410"},
        Conversion{"longest wave", "vazu", Family::Vazu, 217, 0, presets({"989=409", "986=100", "987=1"}),
                   "label:Max. Wellendauer", "4,1", "2,3", "W 989 230"},
        Conversion{"cloud shift", "vantorix4", Family::Vantorix4, 272, 0, presets({"4003=47104"}),
                   "cloudShift", "2,3", "2,7", "W 4003 55296"},
        Conversion{"dosing amount", "vantorix4", Family::Vantorix4, 288, 0,
                   presets({"304=4352", "306=235", "308=120"}), "amount", "23,5", "2,37", "W 306 24"},
        Conversion{"dosing flow", "vantorix4", Family::Vantorix4, 288, 0,
                   presets({"304=4352", "306=235", "308=125"}), "flowRate", "12,5", "12,38", "W 308 124"},
        Conversion{"touch display backlight", "vantorix4", Family::Vantorix4, 303, 0,
                   QStringList{"--accessory", "57301:4:6:105"} + presets({"60021=32"}), "bright", "50 %",
                   "52", "W 60021 33"},
        Conversion{"light reduction in °F", "vantorix4", Family::Vantorix4, 276, 0,
                   presets({"940=23", "941=60", "942=1", "943=40", "53=1"}), "minimumExcess", "4,14", "4,1",
                   "W 940 23"},
        Conversion{"flow sensor calibration", "vantorix4", Family::Vantorix4, 285, 0, presets({"797=2488"}),
                   "", "24,88 mL/Puls", "1,13", "W 797 113", 4},
        Conversion{"1-10 V minimum", "vantorix4", Family::Vantorix4, 298, 0, presets({"755=2360"}), "uMin",
                   "2,4 V", "1,005", "W 755 1005", 2, "&Bearbeiten...", "2,360"},
        Conversion{"1-10 V maximum", "vantorix4", Family::Vantorix4, 298, 0, presets({"756=8360"}), "uMax",
                   "8,4 V", "8,001", "W 756 8001", 3, "&Bearbeiten...", "8,360"},
        Conversion{"socket operating hours", "vantorix4", Family::Vantorix4, 297, 0, presets({"10284=76"}),
                   "hours", "1,3 h", "1,23", "W 10284 74", 6, "&Setzen...", "1,27", true},
        Conversion{"sensor operating hours", "vantorix4", Family::Vantorix4, 281, 0, presets({"10002=100"}),
                   "hours", "2", "1,23", "W 10002 74", -1, "Setzen...", "2", true, -1,
                   "group:Betriebsstundenzähler"},
        Conversion{"density offset", "vantorix4", Family::Vantorix4, 281, 2, presets({"84=27"}), "",
                   "0,003 kg/l", "0,0029", "W 84 29", -1, nullptr, nullptr, false, 32},
        Conversion{"light efficacy", "vantorix4", Family::Vantorix4, 272, 0, presets({"4005=32797"}),
                   "efficacy", "0,29", "4,1", "W 4005 33178"},
        Conversion{"touch display chart range", "vantorix4", Family::Vantorix4, 303, 0,
                   QStringList{"--accessory", "57301:4:6:105"} + presets({"25=1", "60060=6731"}), "",
                   "10,40 °C", "12,7", "W 60060 8267", 1}),
    test::RowName{});

} // namespace
