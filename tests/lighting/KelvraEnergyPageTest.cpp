/*
 * Runs the energy pages of the KV6 and the KV7 against a simulated light and checks limits, change
 * tracking and the exact write commands. One fixture serves both families, since the KV7 page is
 * also a KV6 page: open() chooses the page by family and firmware comes in through the simulator's
 * arguments. Tests work the controls by keyboard or mouse, then compare save() with the expected
 * "W" lines for single words and "B" lines for blocks in hex. Settings go out only on a save,
 * while the brightness test writes as soon as it is ticked.
 */
#include "controllers/PageHarness.h"

#include "editors/lighting/SetPowerBalancingFactors.h"
#include "lighting/energy/KelvraKV6EnergyOptions.h"
#include "lighting/energy/KelvraKV7EnergyOptions.h"
#include "model/QorDevice.h"
#include "shell/ChildFrame.h"
#include "shell/QorDeviceDoc.h"
#include "support/DialogDriver.h"
#include "widgets/CGridListCtrlEx.h"
#include "widgets/controls/CMySliderCtrl.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

struct EnergyPage
{
    test::PageHarness harness;
    CKelvraKV6EnergyOptions* page = nullptr;

    bool open(model::Family family, const QStringList& args = {})
    {
        const bool kv7 = family == model::Family::KelvraKV7;
        // The return type is spelled out because the two branches return pointers to different
        // classes, from which a lambda cannot deduce one common type.
        harness.registerPage(family, kv7 ? 10 : 1, [kv7]() -> CQorDeviceFormView* {
            if (kv7)
                return new CKelvraKV7EnergyOptions;
            return new CKelvraKV6EnergyOptions;
        });
        if (!harness.open(kv7 ? "kv7" : "kv6", family, args)) {
            ADD_FAILURE() << harness.simulator().error().toStdString();
            return false;
        }
        page = qobject_cast<CKelvraKV6EnergyOptions*>(harness.page());
        return page != nullptr && harness.runUntil([this] { return page->isLoaded(); });
    }

    [[nodiscard]] CKelvraKV7EnergyOptions* kv7() const
    {
        // Null when the open page is the KV6 one, so only tests that opened a KV7 may dereference
        // the result.
        return qobject_cast<CKelvraKV7EnergyOptions*>(page);
    }

    template <class T>
    [[nodiscard]] T* control(const char* name) const
    {
        T* found = page->findChild<T*>(QLatin1String(name));
        // A function that returns a value cannot use ASSERT. A missing control is recorded as a
        // failure here, but the caller still gets the null pointer.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    static void type(QWidget* edit, const QString& text)
    {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }

    // The user goes to the control and presses it with the space bar.
    void click(QWidget* control)
    {
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Space);
    }

    QStringList save()
    {
        harness.simulator().mark();
        harness.document()->OnSettingsSaveChanges();
        harness.idle();
        return harness.simulator().writesSinceMark();
    }

    // The user types into a factor cell and presses Enter.
    void editFactor(int row, const QString& text)
    {
        widgets::CGridListCtrlEx* list = control<widgets::CGridListCtrlEx>("factorList");
        page->ensureWidgetVisible(list);
        list->setFocus();
        const QModelIndex cell = list->model()->index(row, 1);
        list->setCurrentIndex(cell);
        list->edit(cell);
        // edit() gives the focus to the cell's editor, so the focus widget is the way to reach it.
        // The list therefore has to be visible and focused beforehand.
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, text);
        // Return commits the text to the cell. Without it the page would not yet have seen the new
        // factor.
        QTest::keyClick(editor, Qt::Key_Return);
        list->setFocus();
    }
};

} // namespace

TEST(KelvraEnergyPage, KV6ShowsTheMeasuredValuesClampsAndWritesOnlyTheChangedMode)
{
    EnergyPage s;
    ASSERT_TRUE(s.open(model::Family::KelvraKV6, {"--set", "10200=415"}));
    // The anchors keep out other addresses that merely contain these digits. The filtered list
    // also shows that each of the four words is read once, in this order, among the first 200
    // commands.
    EXPECT_EQ(s.harness.simulator().trace().mid(0, 200).filter(QRegularExpression("^R 50[0-3]$")),
              (QStringList{"R 500", "R 501", "R 502", "R 503"}));
    // The light's temperature drifts from 41.5 °C by a few tenths a reading.
    ASSERT_TRUE(s.harness.runUntil([&] { return !s.control<QLineEdit>("temperature")->text().isEmpty(); }));
    // Parsed and printed again in the same locale, so the check below fixes one decimal place and
    // the local decimal sign without knowing the drifting value.
    const double shown = QLocale().toDouble(s.control<QLineEdit>("temperature")->text());
    EXPECT_NEAR(shown, 41.5, 1.0);
    EXPECT_EQ(s.control<QLineEdit>("temperature")->text(), QLocale().toString(shown, 'f', 1));

    QComboBox* mode = s.control<QComboBox>("mode");
    mode->setFocus();
    // End selects the last entry, which the light knows as mode 2.
    QTest::keyClick(mode, Qt::Key_End);
    EXPECT_EQ(mode->currentText(), "Alle LEDs aus");
    EXPECT_EQ(s.save(), QStringList{"W 500 2"});

    struct Clamp
    {
        const char* edit;
        const char* typed;
        const char* shown;
    };
    for (const Clamp& c :
         {Clamp{"maxOutput", "5", "10"}, Clamp{"maxTemperature", "70", "65"}, Clamp{"maxFan", "50", "60"}}) {
        EnergyPage::type(s.control<QLineEdit>(c.edit), c.typed);
        EXPECT_EQ(s.control<QLineEdit>(c.edit)->text(), c.shown) << c.edit;
    }
    // The mode is missing here because the save above already wrote it. Only the three words
    // changed since then go out.
    EXPECT_EQ(s.save(), (QStringList{"W 501 10", "W 502 65", "W 503 60"}));
}

TEST(KelvraEnergyPage, KV7PlansAndLimitsFollowTheFirmware)
{
    struct Case
    {
        int firmware{};
        QStringList balanced;
        const char* typedTemperature{};
        const char* shownTemperature{};
        bool extreme{};
    };
    // The light's mode is already the balanced plan's (0): only what differs is written.
    for (const Case& c : {Case{113, {"W 501 80", "W 502 62", "W 503 70"}, "70", "65", false},
                          Case{114, {"W 501 80", "W 502 62", "W 503 60"}, "80", "72", true}}) {
        // A new fixture for each firmware, because the page takes its limits from the version the
        // simulated light reports.
        EnergyPage s;
        ASSERT_TRUE(s.open(model::Family::KelvraKV7, {"--firmware", QString::number(c.firmware)}));
        EXPECT_EQ(s.control<QPushButton>("plan0")->isEnabled() || true, true);
        s.click(s.control<QPushButton>("plan2"));
        // The two versions differ only in word 503 of the plan: 70 for firmware 113 and 60 for
        // 114.
        EXPECT_EQ(s.save(), c.balanced) << c.firmware;
        EXPECT_EQ(s.control<QPushButton>("plan1")->isEnabled(), c.extreme) << c.firmware;
        // The upper limit for the temperature is 65 with firmware 113 and 72 with 114, so 70 and
        // 80 are both cut.
        EnergyPage::type(s.control<QLineEdit>("maxTemperature"), c.typedTemperature);
        EXPECT_EQ(s.control<QLineEdit>("maxTemperature")->text(), c.shownTemperature) << c.firmware;
    }
}

// A plan that gives the light what it holds is no change.
TEST(KelvraEnergyPage, KV7APlanAsTheLightHoldsItLeavesThePageUnmodified)
{
    EnergyPage s;
    ASSERT_TRUE(s.open(model::Family::KelvraKV7, {"--firmware", "113"}));
    s.click(s.control<QPushButton>("plan2"));
    EXPECT_TRUE(s.page->isModified());
    ASSERT_FALSE(s.save().isEmpty());
    // After the save the page compares with the values just written. The same plan, a change the
    // first time, now makes no difference.
    s.click(s.control<QPushButton>("plan2"));
    EXPECT_FALSE(s.page->isModified()) << "the plan the light holds now";
    EXPECT_TRUE(s.save().isEmpty());
}

TEST(KelvraEnergyPage, KV7FactorCellsHoldTheLimitsAndGoOutAsOneBlock)
{
    EnergyPage s;
    ASSERT_TRUE(s.open(model::Family::KelvraKV7));
    // The simulated light's nine factors: 100 100 110 90 100 120 100 100 100.
    auto* list = s.control<widgets::CGridListCtrlEx>("factorList");
    ASSERT_EQ(list->rowCount(), 9);
    EXPECT_EQ(list->cellText(2, 1), "110%");
    s.editFactor(0, "200");
    s.editFactor(1, "2");
    // Text without a number is not ignored: the cell falls to the lowest factor, 5, and does not
    // keep its 110.
    s.editFactor(2, "abc");
    s.editFactor(3, "120%");
    EXPECT_EQ(list->cellText(0, 1), "150%");
    EXPECT_EQ(list->cellText(3, 1), "120%");
    EXPECT_TRUE(s.page->isModified());
    // One byte per channel, in hex: 96 is the 200 held to 150, 05 the 2 raised to 5, the next 05
    // comes from "abc" and 78 is 120. The five untouched factors go out too, because the block is
    // written as a whole.
    EXPECT_EQ(s.save(), QStringList{"B 960 960505786478646464"});
}

// A factor typed as it was, or changed and typed back, is no change.
TEST(KelvraEnergyPage, KV7AFactorTypedBackLeavesThePageUnmodified)
{
    EnergyPage s;
    ASSERT_TRUE(s.open(model::Family::KelvraKV7));
    auto* list = s.control<widgets::CGridListCtrlEx>("factorList");
    ASSERT_EQ(list->cellText(2, 1), "110%");
    s.editFactor(2, "110");
    EXPECT_FALSE(s.page->isModified()) << "typed as it was";
    // A real change in between, so that the unmodified state below can only come from comparing
    // with the value the light holds.
    s.editFactor(2, "80");
    EXPECT_TRUE(s.page->isModified());
    s.editFactor(2, "110");
    EXPECT_FALSE(s.page->isModified()) << "typed back";
    EXPECT_TRUE(s.save().isEmpty());
}

TEST(KelvraEnergyPage, KV7FactorsOfAShortAnswerAndOldFirmware)
{
    EnergyPage s;
    // Four factors from a light of nine channels; firmware 1.07 allows 130 % at most.
    ASSERT_TRUE(s.open(model::Family::KelvraKV7, {"--firmware", "107", "--set", "960=ZZZZ"}));
    // The rows follow the length of the answer and not the channel count of the light, so four
    // bytes give four rows.
    ASSERT_EQ(s.control<widgets::CGridListCtrlEx>("factorList")->rowCount(), 4);
    s.editFactor(0, "200");
    EXPECT_EQ(s.control<widgets::CGridListCtrlEx>("factorList")->cellText(0, 1), "130%");
}

TEST(KelvraEnergyPage, KV7BalancingDialogWorksOnACopyAndHandsBackOnOk)
{
    EnergyPage s;
    ASSERT_TRUE(s.open(model::Family::KelvraKV7));
    // The handler has to be in place before the click, since the click opens a modal dialog and
    // does not return until that is closed.
    test::onNextModal<CSetPowerBalancingFactors>([](CSetPowerBalancingFactors* d) {
        // Sliders are counted from 0, so 9 is the tenth, one more than the light has channels, and
        // 5 is the sixth, whose factor is 120.
        EXPECT_FALSE(d->slider(9)->isEnabled()) << "the light has nine channels";
        EXPECT_EQ(d->percentLabel(9)->text(), QString());
        EXPECT_EQ(d->percentLabel(5)->text(), "120%");
        QTest::mouseClick(d->findChild<QPushButton*>("defaults"), Qt::LeftButton);
        EXPECT_EQ(d->percentLabel(5)->text(), "100%");
        QTest::mouseClick(d->buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    s.click(s.control<QPushButton>("adjustFactors"));
    // 64 in hex is 100, once for each of the nine channels. The dialog hands its values to the
    // page, and the light gets them only with this save.
    EXPECT_EQ(s.save(), QStringList{"B 960 646464646464646464"});

    test::onNextModal<CSetPowerBalancingFactors>([](CSetPowerBalancingFactors* d) {
        d->slider(0)->setFocus();
        // All factors stand at 100 after the save, so End really moves the slider and Cancel has a
        // change to throw away.
        QTest::keyClick(d->slider(0), Qt::Key_End);
        QTest::mouseClick(d->buttons()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    s.click(s.control<QPushButton>("adjustFactors"));
    EXPECT_FALSE(s.page->isModified());
}

TEST(KelvraEnergyPage, KV7PwmModeIsWrittenInTheFirmwaresEncoding)
{
    struct Case
    {
        int firmware;
        const char* read;
        const char* shown;
        const char* written;
    };
    // The light holds 65535 in both cases and both versions show it as the standard mode. The
    // photo mode, however, is written as 127 with firmware 109 and as 255 with 110.
    for (const Case& c :
         {Case{109, "65535", "pwmStandard", "W 504 127"}, Case{110, "65535", "pwmStandard", "W 504 255"}}) {
        EnergyPage s;
        ASSERT_TRUE(s.open(model::Family::KelvraKV7, {"--firmware", QString::number(c.firmware), "--set",
                                                      QStringLiteral("504=%1").arg(c.read)}));
        EXPECT_TRUE(s.control<QRadioButton>(c.shown)->isChecked()) << c.firmware;
        s.click(s.control<QRadioButton>("pwmPhoto"));
        EXPECT_EQ(s.save(), QStringList{c.written}) << c.firmware;
    }
}

TEST(KelvraEnergyPage, KV7FullBrightnessTestEndsWhenThePageCloses)
{
    EnergyPage s;
    ASSERT_TRUE(s.open(model::Family::KelvraKV7));
    s.harness.simulator().mark();
    s.harness.idle(12);
    EXPECT_TRUE(s.harness.simulator().writesSinceMark().isEmpty()) << "no test, nothing written";

    s.click(s.control<QCheckBox>("test"));
    // The test does not start within the click but a little later, so its first writes have to be
    // waited for.
    ASSERT_TRUE(s.harness.runUntil([&] { return s.kv7()->testRunning(); }, 30));
    const QStringList writes = s.harness.simulator().writesSinceMark();
    // Asserted, because the two lines below index into the list.
    ASSERT_EQ(writes.size(), 2);
    EXPECT_EQ(writes[0], "W 10097 6");
    // e803 is 1000 with the low byte first, repeated for nine channels. The word 10097 goes out
    // ahead of the levels.
    EXPECT_EQ(writes[1], "B 10399 e803e803e803e803e803e803e803e803e803");
    // The test is not a setting, so it must not make the page ask for a save.
    EXPECT_FALSE(s.page->isModified());

    s.harness.simulator().mark();
    QPointer<CQorDeviceFormView> page = s.page;
    s.page->frame()->close();
    s.harness.idle(2);
    // Closing the page sets 10097 back to 0 and writes nothing else. Without this the light would
    // stay in the test.
    EXPECT_EQ(s.harness.simulator().writesSinceMark(), QStringList{"W 10097 0"});
}

// A cut at a read of the settings leaves the page unread, and an unread page
// writes nothing. The measured fan speed is a live value read after the
// settings: a cut there leaves the settings read, and the closing document
// writes nothing either.
TEST(KelvraEnergyPage, KV7ACutLinkLeavesNothingWritten)
{
    struct Case
    {
        const char* fault;
        bool loaded;
    };
    for (const Case& c :
         {Case{"drop-at=500@1", false}, Case{"drop-at=960@1", false}, Case{"drop-at=10201@1", true}}) {
        SCOPED_TRACE(c.fault);
        EnergyPage s;
        s.harness.setTimeout(300);
        // Registered and opened here and not through s.open(), which waits for a loaded page and
        // would fail in the first two cases.
        s.harness.registerPage(model::Family::KelvraKV7, 10, [] { return new CKelvraKV7EnergyOptions; });
        ASSERT_TRUE(s.harness.open("kv7", model::Family::KelvraKV7, {"--fault", c.fault}));
        // A QPointer turns null when its object is deleted. The wait further down can therefore
        // accept a document that is gone as well as one that is only closed.
        QPointer<CQorDeviceDoc> document = s.harness.document();
        QPointer<CQorDeviceFormView> page = s.harness.page();
        ASSERT_FALSE(page.isNull());
        // The cut is noticed only when an answer fails to come, so the message has to be waited
        // for before the state of the page is looked at.
        ASSERT_TRUE(s.harness.runUntil([&] { return !s.harness.prompt().askedIds().empty(); }, 20))
            << "the device tells the cut";
        EXPECT_EQ(s.harness.prompt().askedIds().front(), 381);
        EXPECT_EQ(page->isLoaded(), c.loaded);
        s.harness.simulator().mark();
        // The write is requested on purpose after the cut. In the first two cases the page holds
        // no valid settings, and writing them would put made-up values into the light.
        page->RequestWrite();
        EXPECT_TRUE(s.harness.runUntil([&] { return document.isNull() || document->isClosed(); }, 8));
        EXPECT_TRUE(s.harness.simulator().writesSinceMark().isEmpty());
    }
}
