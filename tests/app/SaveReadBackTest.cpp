// Every page of every device keeps what it saves. On each page the first of
// its controls whose edit marks the page modified is worked once, the page is
// saved, the document closed and opened afresh on the same device, and the
// page shows the edited value again: the simulated device stores what the
// page wrote, in the place the page reads it from. A page none of whose own
// controls takes such an edit is edited through the first row of one of its
// lists instead: the row selected, "Bearbeiten" clicked, one control of the
// editor worked and OK; the row then shows what the editor changed again.
// Every parameter the save writes is one that the page, opened afresh, reads:
// a change written to a wrong number would otherwise go unseen whenever the
// right one still holds the edited value.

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
#include "widgets/CGridListCtrlEx.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItemIterator>

#include <iostream>
#include <optional>
#include <ostream>

namespace {

constexpr int kTries = 12;

// Parameters that a page's save writes but, as the page's behaviour has it,
// reads back only in another mode: one number of each element of a block.
struct WrittenUnread
{
    const char* device = nullptr;
    int key = 0;
    int base = 0;
    int stride = 0;
    int offset = 0;
    const char* reason = nullptr;
};

const WrittenUnread kWrittenUnread[] = {
    {"vantorix3", 37, 474, 28, 2,
     "a timer's interval phase goes with its days, and is read in interval mode only"},
    {"vantorix4", 288, 304, 22, 3,
     "a timer's interval phase goes with its days, and is read in interval mode only"},
    {"vazu", 218, 554, 21, 2,
     "a timer's interval phase goes with its days, and is read in interval mode only"},
};

bool writtenUnread(const char* device, int key, int number)
{
    for (const WrittenUnread& w : kWrittenUnread) {
        if (qstrcmp(w.device, device) == 0 && w.key == key && number % 1000 >= w.base &&
            (number % 1000 - w.base) % w.stride == w.offset)
            return true;
    }
    return false;
}

class SaveReadBack : public testing::TestWithParam<test::PageShard>
{
protected:
    // Clicks the item with this key and sub-index; the page once it is loaded.
    CQorDeviceFormView* openItem(int key, int sub)
    {
        CQorDeviceFormView* page = harness.openItem(key, sub);
        if (page == nullptr)
            return nullptr;
        // Live values (the clocks among them) are read on the ticks after the
        // page's read, on some pages one value a tick.
        harness.idle(8);
        return page;
    }

    // Saves the page, as "Änderungen speichern" does, and opens the document
    // afresh: the save leaves the page unmodified and says nothing. What the
    // save wrote is kept in `saved`.
    void saveAndReopen(CQorDeviceFormView* page)
    {
        // What the edit itself asked (a warning before a change) is the edit's; the save says nothing.
        harness.prompt().clear();
        harness.simulator().mark();
        harness.document()->OnSettingsSaveChanges();
        EXPECT_TRUE(harness.runUntil([&] { return !page->writePending(); }, 20)) << "the save ends";
        harness.idle(3);
        EXPECT_FALSE(page->isModified()) << "saved" << messages();
        EXPECT_TRUE(harness.prompt().messages().empty()) << messages();
        harness.prompt().clear();
        saved = harness.simulator().writesSinceMark();
        harness.simulator().mark();
        ASSERT_TRUE(harness.reopen());
    }

    // Opens the saved page afresh: each number the save wrote is among those
    // read since the document was opened again (unless the page, as it has
    // it, does not read what it wrote).
    CQorDeviceFormView* openSaved(const char* device, int key, int sub, bool readsWhatItWrote = true)
    {
        CQorDeviceFormView* page = openItem(key, sub);
        QSet<int> read;
        for (const QString& line : harness.simulator().traceSinceMark()) {
            if (line.startsWith(QLatin1String("R ")))
                read.insert(line.section(QLatin1Char(' '), 1, 1).toInt());
        }
        for (const QString& line : readsWhatItWrote ? saved : QStringList()) {
            const int number = line.section(QLatin1Char(' '), 1, 1).toInt();
            EXPECT_TRUE(read.contains(number) || writtenUnread(device, key, number))
                << "saved but not read back: " << line.toStdString();
        }
        return page;
    }

    std::string messages()
    {
        std::string text;
        for (const platform::Message& m : harness.prompt().messages())
            text += " [" + m.text.toStdString() + "]";
        return text;
    }

    test::PageHarness harness;
    QStringList saved;
};

// A row edited through its editor: the list (among the page's lists with
// rows), the columns whose texts the edit changed, and the row's texts.
struct RowEdit
{
    int list = -1;
    QList<int> columns;
    QStringList texts;
};

QStringList firstRow(widgets::CGridListCtrlEx* list)
{
    QStringList texts;
    for (int c = 0; c < list->model()->columnCount(); ++c)
        texts.append(list->cellText(0, c));
    return texts;
}

// Edits the first row of the first of the page's lists whose "Bearbeiten"
// opens an editor in which a control changes: that control is worked once
// and the editor closed with OK; whatever else opens meanwhile is closed
// unchanged. Nothing when no row takes such an edit.
std::optional<RowEdit> editFirstRow(CQorDeviceFormView& page, test::PageHarness& harness)
{
    // The live values of the rows (currents, voltages) have come in once, so
    // that only the edit changes what a row shows.
    harness.idle(12);
    const QList<widgets::CGridListCtrlEx*> lists = test::rowLists(page);
    for (int l = 0; l < lists.size(); ++l) {
        widgets::CGridListCtrlEx* list = lists.at(l);
        const QStringList before = firstRow(list);
        const std::optional<bool> worked = test::editFirstRowOnce(page, *list);
        if (!worked)
            continue;
        RowEdit row{l, {}, firstRow(list)};
        for (int c = 0; c < row.texts.size(); ++c) {
            if (row.texts.at(c) != before.value(c))
                row.columns.append(c);
        }
        if (*worked && page.isModified() && !row.columns.isEmpty())
            return row;
    }
    return std::nullopt;
}

// Controls that a page writes but, as the page's behaviour has it, does not read.
struct Unread
{
    const char* device = nullptr;
    int key = 0;
    QStringList controls;
    const char* reason = nullptr;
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

TEST_P(SaveReadBack, EveryPageKeepsWhatItSaved)
{
    const test::PageShard shard = GetParam();
    RegisterPages(harness.app().pages());
    harness.showNavigation();
    std::optional<test::ModalCloser> closer(std::in_place);
    ASSERT_TRUE(harness.open(QLatin1String(shard.device.simulated), shard.device.family))
        << harness.simulator().error().toStdString();
    std::vector<std::pair<int, int>> items;
    for (QTreeWidgetItemIterator it(harness.tree()); *it != nullptr; ++it) {
        if (CNavTreeCtrl::itemKey(*it) != 0)
            items.emplace_back(CNavTreeCtrl::itemKey(*it), CNavTreeCtrl::itemSubIndex(*it));
    }
    int checked = 0;
    QStringList unsaved;
    for (std::size_t n = static_cast<std::size_t>(shard.shard); n < items.size(); n += shard.of) {
        const auto [key, sub] = items.at(n);
        SCOPED_TRACE("page " + std::to_string(key) + "/" + std::to_string(sub));
        CQorDeviceFormView* page = openItem(key, sub);
        ASSERT_NE(page, nullptr) << messages();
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
            // A row of one of its lists, then, through the row's editor.
            CQorDeviceFormView* rows = openItem(key, sub);
            ASSERT_NE(rows, nullptr) << messages();
            closer.reset();
            const std::optional<RowEdit> row = editFirstRow(*rows, harness);
            closer.emplace();
            if (!row) {
                unsaved << rows->windowTitle();
                rows->SetModified(false);
                harness.prompt().clear();
                ASSERT_TRUE(harness.reopen());
                continue;
            }
            saveAndReopen(rows);
            CQorDeviceFormView* again = openSaved(shard.device.simulated, key, sub);
            ASSERT_NE(again, nullptr) << messages();
            const QList<widgets::CGridListCtrlEx*> lists = test::rowLists(*again);
            ASSERT_GT(lists.size(), row->list);
            const QStringList texts = firstRow(lists.at(row->list));
            for (int c : row->columns)
                EXPECT_EQ(texts.value(c).toStdString(), row->texts.at(c).toStdString()) << "column " << c;
            ++checked;
            ASSERT_TRUE(harness.reopen());
            continue;
        }
        const QString edited = test::shownValue(controls.at(used));
        const bool read = !unread(shard.device.simulated, key, controls.at(used)->objectName());
        saveAndReopen(page);
        CQorDeviceFormView* again = openSaved(shard.device.simulated, key, sub, read);
        ASSERT_NE(again, nullptr) << messages();
        const QList<QWidget*> fresh = test::editableControls(*again);
        ASSERT_GT(fresh.size(), used);
        if (read) {
            EXPECT_EQ(test::shownValue(fresh.at(used)).toStdString(), edited.toStdString())
                << fresh.at(used)->objectName().toStdString();
        }
        ++checked;
        ASSERT_TRUE(harness.reopen());
    }
    RecordProperty("pages", checked);
    // The pages that take no edit to save, neither of a control nor of a row.
    if (!unsaved.isEmpty())
        std::cout << "no edit to save on: " << unsaved.join(QStringLiteral(", ")).toStdString() << "\n";
}

// Cases per device: the controllers have over a hundred items.
INSTANTIATE_TEST_SUITE_P(AllPages, SaveReadBack,
                         testing::ValuesIn(test::pageShards({4, 4, 2, 1, 1, 1, 1, 1})), test::pageShardName);

} // namespace
