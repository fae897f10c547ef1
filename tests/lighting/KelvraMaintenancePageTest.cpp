/*
 * Checks the maintenance page that the KV6 and the KV7 share: a grid of levels for each channel
 * and program, and on the KV7 also durations and a switch for each program. Levels and durations
 * wait for a save, whereas a program switch is written to the light at once and never marks the
 * page as modified. The fixture finds a channel's row, picks levels through the cell's combo box
 * and returns the writes of one save. It has to be opened with the family first, since that
 * decides the page number and which controls are enabled.
 */
#include "controllers/PageHarness.h"

#include "lighting/maintenance/KelvraKVMaintenanceFormView.h"
#include "shell/QorDeviceDoc.h"
#include "widgets/CGridListCtrlEx.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

struct MaintenancePage
{
    test::PageHarness harness;
    CKelvraKVMaintenanceFormView* page = nullptr;

    bool open(model::Family family, const QStringList& args = {})
    {
        const bool kv7 = family == model::Family::KelvraKV7;
        harness.registerPage(family, kv7 ? 10 : 1, [] { return new CKelvraKVMaintenanceFormView; });
        if (!harness.open(kv7 ? "kv7" : "kv6", family, args)) {
            ADD_FAILURE() << harness.simulator().error().toStdString();
            return false;
        }
        page = qobject_cast<CKelvraKVMaintenanceFormView*>(harness.page());
        return page != nullptr && harness.runUntil([this] { return page->isLoaded(); });
    }

    template <class T>
    [[nodiscard]] T* control(const QString& name) const
    {
        T* found = page->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    [[nodiscard]] int rowOf(int channel) const
    {
        auto* list = control<widgets::CGridListCtrlEx>("levels");
        for (int r = 0; r < list->rowCount(); ++r) {
            // Each row carries its channel number as row data, so tests find a channel without
            // relying on the order of the rows. If no row has it, the result is -1, which callers
            // check before using it.
            if (list->rowData(r).toInt() == channel)
                return r;
        }
        return -1;
    }

    // The user opens the cell's list and picks entry `entry` (0 "Nicht beteiligt", 1 "0%", ...).
    void pickLevel(int row, int program, int entry)
    {
        auto* list = control<widgets::CGridListCtrlEx>("levels");
        list->setFocus();
        const QModelIndex cell = list->model()->index(row, program);
        list->setCurrentIndex(cell);
        list->edit(cell);
        auto* editor = qobject_cast<QComboBox*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        // Home first, so that the number of Down keys leads to the same entry whatever level the
        // cell had before.
        QTest::keyClick(editor, Qt::Key_Home);
        for (int i = 0; i < entry; ++i)
            QTest::keyClick(editor, Qt::Key_Down);
        QTest::keyClick(editor, Qt::Key_Return);
        list->setFocus();
    }

    QStringList save()
    {
        harness.simulator().mark();
        harness.document()->OnSettingsSaveChanges();
        harness.idle();
        return harness.simulator().writesSinceMark();
    }
};

} // namespace

TEST(KelvraMaintenancePage, KV6ShowsTheLevelsOfEachChannelAndWritesThemAsPairs)
{
    MaintenancePage s;
    ASSERT_TRUE(s.open(model::Family::KelvraKV6));
    const QStringList trace = s.harness.simulator().trace();
    EXPECT_TRUE(trace.contains("R 168") && trace.contains("R 169"));
    EXPECT_FALSE(trace.contains("R 920")) << "the KV6 keeps no durations";
    EXPECT_FALSE(s.control<QLineEdit>("duration1")->isEnabled());
    EXPECT_FALSE(s.control<QCheckBox>("active1")->isEnabled());

    const int row = s.rowOf(2);
    ASSERT_GE(row, 0);
    auto* list = s.control<widgets::CGridListCtrlEx>("levels");
    EXPECT_EQ(list->cellText(row, 1), "20%");
    EXPECT_EQ(list->cellText(row, 2), "50%");
    EXPECT_EQ(list->cellText(row, 3), "Nicht beteiligt");
    EXPECT_EQ(list->cellText(row, 4), "Nicht beteiligt");

    // Program 3 gets the entry it already has. Only program 4 really changes, from not taking part
    // to 0%.
    s.pickLevel(row, 3, 0);
    s.pickLevel(row, 4, 1);
    EXPECT_EQ(list->cellText(row, 4), "0%");
    EXPECT_TRUE(s.page->isModified());
    const QStringList writes = s.save();
    // A word holds two programs, the odd one in the low byte: 12820 is 50 * 256 + 20, the 20% and
    // 50% of programs 1 and 2. It goes out again although neither of them changed.
    EXPECT_TRUE(writes.contains("W 168 12820")) << writes.join(", ").toStdString();
    // 255 in the low byte means that program 3 does not take part, and the high byte 0 is the 0%
    // of program 4. The two must not be confused: 0% is a level, not an absence.
    EXPECT_TRUE(writes.contains("W 169 255")) << writes.join(", ").toStdString();
    EXPECT_FALSE(s.page->isModified());
}

// A level picked as it was, or changed and picked back, is no change.
TEST(KelvraMaintenancePage, ALevelPickedBackLeavesThePageUnmodified)
{
    MaintenancePage s;
    ASSERT_TRUE(s.open(model::Family::KelvraKV6));
    const int row = s.rowOf(2);
    ASSERT_GE(row, 0);
    auto* list = s.control<widgets::CGridListCtrlEx>("levels");
    ASSERT_EQ(list->cellText(row, 3), "Nicht beteiligt");
    s.pickLevel(row, 3, 0);
    EXPECT_FALSE(s.page->isModified()) << "picked as it was";
    // Entry 1 is 0%, which differs from not taking part and therefore counts as a change.
    s.pickLevel(row, 3, 1);
    EXPECT_TRUE(s.page->isModified());
    s.pickLevel(row, 3, 0);
    EXPECT_FALSE(s.page->isModified()) << "picked back";
    EXPECT_TRUE(s.save().isEmpty());
}

TEST(KelvraMaintenancePage, KV7DurationsProgramSwitchAndRemainingTime)
{
    MaintenancePage s;
    ASSERT_TRUE(s.open(model::Family::KelvraKV7));
    QLineEdit* duration = s.control<QLineEdit>("duration2");
    ASSERT_TRUE(duration->isEnabled());
    EXPECT_EQ(duration->text(), "30");
    duration->setFocus();
    QTest::keyClick(duration, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(duration, "300");
    QTest::keyClick(duration, Qt::Key_Tab);
    // 300 is held to 240 when Tab leaves the field, and the save below writes the held value to
    // 921, the word for program 2.
    EXPECT_EQ(duration->text(), "240");
    EXPECT_EQ(s.save(), QStringList{"W 921 240"});

    s.harness.simulator().mark();
    QCheckBox* third = s.control<QCheckBox>("active3");
    third->setFocus();
    QTest::keyClick(third, Qt::Key_Space);
    // Both presses write at once, without a save. In the words below the third byte is the program
    // counted from 0, so 2 is program 3, and the second byte is 1 for on and 0 for off: 131329 is
    // 0x020101, 131073 is 0x020001.
    QTest::keyClick(third, Qt::Key_Space);
    // Bytes from the low end 1, 1, 2, 0 and then 1, 0, 2, 0.
    EXPECT_EQ(s.harness.simulator().writesSinceMark(), (QStringList{"W 10406 131329", "W 10406 131073"}));
    EXPECT_FALSE(s.page->isModified());

    // The remaining time is a live value that can arrive after the page has loaded, so the field
    // may still be empty at first.
    ASSERT_TRUE(
        s.harness.runUntil([&] { return !s.control<QLineEdit>("remaining1")->text().isEmpty(); }, 20));
    EXPECT_EQ(s.control<QLineEdit>("remaining1")->text(), "12");
}

TEST(KelvraMaintenancePage, ARefusedProgramSwitchIsToldOnceAndUnticked)
{
    MaintenancePage s;
    ASSERT_TRUE(s.open(model::Family::KelvraKV7, {"--fault", "refuse=10406"}));
    s.harness.simulator().mark();
    QCheckBox* third = s.control<QCheckBox>("active3");
    third->setFocus();
    QTest::keyClick(third, Qt::Key_Space);
    // One write only: when the page takes the tick back after the refusal, that must not send a
    // second command to switch the program off.
    EXPECT_EQ(s.harness.simulator().writesSinceMark(), QStringList{"W 10406 131329"});
    EXPECT_FALSE(third->isChecked()) << "the program did not start";
    const std::vector<platform::Message> told = s.harness.prompt().messages();
    // Asserted, because front() needs an element. A count of one also shows that unticking the box
    // brings no further message.
    ASSERT_EQ(told.size(), 1U);
    EXPECT_EQ(told.front().text, QStringLiteral("Das Gerät hat die Änderung abgelehnt."));
    EXPECT_FALSE(s.page->isModified());
}
