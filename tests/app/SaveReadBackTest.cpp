// Every page of every device keeps what it saves. On each page the first of
// its controls whose edit marks the page modified is worked once, the page is
// saved, the document closed and opened afresh on the same device, and the
// page shows the edited value again: the simulated device stores what the
// page wrote, in the place the page reads it from.

#include "controllers/PageHarness.h"
#include "PageEdits.h"
#include "SimulatedDevices.h"
#include "support/DialogDriver.h"

#include "app/PageTable.h"
#include "shell/NavTreeCtrl.h"
#include "shell/NerevoApp.h"
#include "shell/QorDeviceDoc.h"
#include "shell/QorDeviceFormView.h"
#include "shell/UnavailableFormView.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItemIterator>

#include <ostream>

namespace {

constexpr int kTries = 12;

class SaveReadBack : public testing::TestWithParam<test::PageShard>
{
protected:
    // Clicks the item with this key and sub-index; the page once it is loaded.
    CQorDeviceFormView* openItem(int key, int sub)
    {
        CNavTreeCtrl* tree = harness.tree();
        QTreeWidgetItem* node = tree != nullptr ? tree->FindItemByKey(key, sub) : nullptr;
        if (node == nullptr)
            return nullptr;
        for (QTreeWidgetItem* p = node->parent(); p != nullptr; p = p->parent())
            p->setExpanded(true);
        tree->scrollToItem(node);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
        CQorDeviceFormView* page = nullptr;
        harness.runUntil([&] {
            auto* frame = harness.app().pageArea()->currentSubWindow();
            page = frame != nullptr ? frame->findChild<CQorDeviceFormView*>() : nullptr;
            return page != nullptr && page->pageKey() == key && page->subIndex() == sub && page->isLoaded();
        });
        if (page == nullptr || !page->isLoaded())
            return nullptr;
        // Live values (the clocks among them) are read on the ticks after the
        // page's read, on some pages one value a tick.
        harness.idle(8);
        return page;
    }

    test::PageHarness harness;
};

// Controls that a page writes but, as the page's behaviour has it, does not read.
struct Unread
{
    const char* device;
    int key;
    QStringList controls;
    const char* reason;
};

const Unread kUnread[] = {
    {"kv7",
     10,
     {QStringLiteral("language")},
     "the KV 7's start page reads neither its language nor its display"},
};

bool unread(const char* device, int key, const QString& control)
{
    for (const Unread& u : kUnread) {
        if (qstrcmp(u.device, device) == 0 && u.key == key && u.controls.contains(control))
            return true;
    }
    return false;
}

std::string messages(test::PageHarness& harness)
{
    std::string text;
    for (const platform::Message& m : harness.prompt().messages())
        text += " [" + m.text.toStdString() + "]";
    return text;
}

TEST_P(SaveReadBack, EveryPageKeepsWhatItSaved)
{
    const test::PageShard shard = GetParam();
    RegisterPages(harness.app().pages());
    harness.showNavigation();
    const test::ModalCloser closer;
    ASSERT_TRUE(harness.open(QLatin1String(shard.device.simulated), shard.device.family))
        << harness.simulator().error().toStdString();
    std::vector<std::pair<int, int>> items;
    for (QTreeWidgetItemIterator it(harness.tree()); *it != nullptr; ++it) {
        if (CNavTreeCtrl::itemKey(*it) != 0)
            items.emplace_back(CNavTreeCtrl::itemKey(*it), CNavTreeCtrl::itemSubIndex(*it));
    }
    int checked = 0;
    for (std::size_t n = static_cast<std::size_t>(shard.shard); n < items.size(); n += shard.of) {
        const auto [key, sub] = items.at(n);
        SCOPED_TRACE("page " + std::to_string(key) + "/" + std::to_string(sub));
        CQorDeviceFormView* page = openItem(key, sub);
        ASSERT_NE(page, nullptr) << messages(harness);
        if (qobject_cast<CUnavailableFormView*>(page) != nullptr)
            continue;
        const QList<QWidget*> controls = test::editableControls(*page);
        harness.simulator().mark();
        int used = -1;
        for (int i = 0; i < std::min<int>(kTries, controls.size()) && used < 0; ++i) {
            test::work(controls.at(i));
            harness.idle(2);
            if (page->isModified())
                used = i;
        }
        // A control that writes at once (a test or manual mode) is no edit to save.
        if (used < 0 || !harness.simulator().writesSinceMark().isEmpty()) {
            page->SetModified(false);
            harness.prompt().clear();
            ASSERT_TRUE(harness.reopen());
            continue;
        }
        const QString edited = test::shownValue(controls.at(used));
        // What the edit itself asked (a warning before a change) is the edit's; the save says nothing.
        harness.prompt().clear();
        harness.document()->OnSettingsSaveChanges();
        harness.runUntil([&] { return !page->writePending(); }, 20);
        harness.idle(3);
        EXPECT_FALSE(page->isModified()) << "saved" << messages(harness);
        EXPECT_TRUE(harness.prompt().messages().empty()) << messages(harness);
        harness.prompt().clear();
        ASSERT_TRUE(harness.reopen());
        CQorDeviceFormView* again = openItem(key, sub);
        ASSERT_NE(again, nullptr) << messages(harness);
        const QList<QWidget*> fresh = test::editableControls(*again);
        ASSERT_GT(fresh.size(), used);
        if (!unread(shard.device.simulated, key, fresh.at(used)->objectName())) {
            EXPECT_EQ(test::shownValue(fresh.at(used)).toStdString(), edited.toStdString())
                << fresh.at(used)->objectName().toStdString();
        }
        ++checked;
        ASSERT_TRUE(harness.reopen());
    }
    RecordProperty("pages", checked);
}

// Cases per device: the controllers have over a hundred items.
INSTANTIATE_TEST_SUITE_P(AllPages, SaveReadBack,
                         testing::ValuesIn(test::pageShards({4, 4, 2, 1, 1, 1, 1, 1})), test::pageShardName);

} // namespace
