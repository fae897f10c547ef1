// Controls that a page handles itself, outside the form binding: a change
// makes the page modified, and the same control put back as it was read
// leaves it unmodified, so that nothing is asked or written.

#include "controllers/PageHarness.h"

#include "controllers/filterpump/EheimFormView.h"
#include "controllers/maintenance/Maintenance505FormView.h"
#include "controllers/pumps/VantorixMiniPumpFormView.h"
#include "shell/QorDeviceDoc.h"

#include <gtest/gtest.h>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

#include <functional>

namespace {

struct Case
{
    const char* name;
    const char* device;
    model::Family family;
    int key;
    std::function<CQorDeviceFormView*()> make;
    // The control to change and give back, found on the opened page.
    std::function<QWidget*(CQorDeviceFormView&)> control;
};

QCheckBox* boxWithText(CQorDeviceFormView& page, const QString& start)
{
    for (auto* box : page.findChildren<QCheckBox*>()) {
        if (box->text().startsWith(start) && box->isVisible() && box->isEnabled())
            return box;
    }
    return nullptr;
}

template <class T>
T* named(CQorDeviceFormView& page, const char* name)
{
    return page.findChild<T*>(QLatin1String(name));
}

// Changes the control as a user does and gives it back.
void change(QWidget* control, bool back)
{
    control->setFocus();
    if (auto* box = qobject_cast<QCheckBox*>(control)) {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    } else if (qobject_cast<QAbstractSpinBox*>(control) != nullptr) {
        QTest::keyClick(control, back ? Qt::Key_Down : Qt::Key_Up);
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->end(false);
        if (back)
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(edit, QStringLiteral("x"));
    }
}

class OwnControls : public testing::TestWithParam<Case>
{};

TEST_P(OwnControls, AControlGivenBackLeavesThePageUnmodified)
{
    const Case& c = GetParam();
    test::PageHarness harness;
    harness.registerPage(c.family, c.key, c.make);
    harness.showNavigation();
    ASSERT_TRUE(harness.open(QString::fromLatin1(c.device), c.family));
    CQorDeviceFormView* page = harness.document()->OpenPage(c.key, 0, QStringLiteral("Seite"));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(harness.runUntil([&] { return page->isLoaded() && page->showsValues(); }));
    QWidget* control = c.control(*page);
    ASSERT_NE(control, nullptr);
    ASSERT_FALSE(page->isModified());

    change(control, false);
    EXPECT_TRUE(page->isModified()) << "a change";
    change(control, true);
    EXPECT_FALSE(page->isModified()) << "given back";

    // Given back, nothing is written; changed, the change is.
    harness.simulator().mark();
    harness.document()->OnSettingsSaveChanges();
    harness.idle(2);
    EXPECT_TRUE(harness.simulator().writesSinceMark().isEmpty())
        << harness.simulator().writesSinceMark().join(QStringLiteral(", ")).toStdString();
    change(control, false);
    ASSERT_TRUE(page->isModified());
    harness.document()->OnSettingsSaveChanges();
    harness.idle(2);
    EXPECT_FALSE(harness.simulator().writesSinceMark().isEmpty()) << "the change is written";
    EXPECT_FALSE(page->isModified());
    // After the write, what was written is what the page holds.
    change(control, true);
    EXPECT_TRUE(page->isModified());
    change(control, false);
    EXPECT_FALSE(page->isModified());
}

INSTANTIATE_TEST_SUITE_P(
    Pages, OwnControls,
    testing::Values(
        Case{"FilterPumpConnected", "vantorix3", model::Family::Vantorix3, 41,
             [] { return new CEheimFormView; },
             [](CQorDeviceFormView& p) -> QWidget* { return p.findChild<QCheckBox*>(); }},
        Case{"FilterPumpChannel", "vantorix3", model::Family::Vantorix3, 41,
             [] { return new CEheimFormView; },
             [](CQorDeviceFormView& p) -> QWidget* { return p.findChild<QSpinBox*>(); }},
        Case{"MaintenanceDuration", "vantorix3", model::Family::Vantorix3, 42,
             [] { return new CMaintenance505FormView; },
             [](CQorDeviceFormView& p) -> QWidget* { return named<QSpinBox>(p, "duration"); }},
        Case{"MaintenancePowerFailure", "vantorix3", model::Family::Vantorix3, 42,
             [] { return new CMaintenance505FormView; },
             [](CQorDeviceFormView& p) -> QWidget* {
                 return boxWithText(p, QStringLiteral("Dieses Wartungsprogramm bei Stromausfall"));
             }},
        Case{"VazuPumpNight", "vazu", model::Family::Vazu, 217, [] { return new CVantorixMiniPumpFormView; },
             [](CQorDeviceFormView& p) -> QWidget* { return named<QCheckBox>(p, "nightActive"); }},
        Case{"VazuPumpRandom", "vazu", model::Family::Vazu, 217, [] { return new CVantorixMiniPumpFormView; },
             [](CQorDeviceFormView& p) -> QWidget* { return named<QSpinBox>(p, "random"); }}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
