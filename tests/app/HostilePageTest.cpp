// Opens every page of every device against a device that answers each read
// with a seeded random value of random width, or random bytes of random
// length: every page reads, ticks, saves without an edit and closes, and the
// program neither crashes nor hangs. Run in the sanitizer build, it also
// proves that no answer makes the program read or write out of bounds.

#include "controllers/PageHarness.h"
#include "SimulatedDevices.h"
#include "support/DialogDriver.h"

#include "app/PageTable.h"
#include "model/GenericParameterTable.h"
#include "shell/ChildFrame.h"
#include "shell/NavTreeCtrl.h"
#include "shell/NerevoApp.h"
#include "shell/QorDeviceDoc.h"
#include "shell/QorDeviceFormView.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

using Device = test::SimulatedDevice;
constexpr const auto& kDevices = test::kSimulatedDevices;

constexpr quint32 kSeeds[] = {1, 5, 9, 11};

// Idle steps a page gets after it opened: its first read and a few ticks.
constexpr int kOpenSteps = 12;
constexpr int kTicks = 4;

// Firmware, production date, type code, serial number and the PIN are
// answered truthfully: the device must be recognised and must not ask for a
// PIN before any page opens.
// The first `calm` reads are answered truthfully as well.
QString hostileArgument(quint32 seed, model::Family family, qsizetype calm)
{
    QString spared = QStringLiteral("0,1,2,6");
    if (const auto pin = model::genericNumber(family, model::generic::pin))
        spared += QStringLiteral(",%1").arg(*pin);
    return QStringLiteral("%1:%2@%3").arg(seed).arg(spared).arg(calm);
}

// How many reads the program makes to connect to the device and open its document.
qsizetype connectReads(const char* simulated, model::Family family)
{
    test::PageHarness harness;
    RegisterPages(harness.app().pages());
    harness.showNavigation();
    if (!harness.open(simulated, family))
        return 0;
    const QStringList trace = harness.simulator().trace();
    return std::ranges::count_if(trace,
                                 [](const QString& line) { return line.startsWith(QLatin1String("R ")); });
}

void clickItem(CNavTreeCtrl& tree, QTreeWidgetItem* item)
{
    for (QTreeWidgetItem* p = item->parent(); p != nullptr; p = p->parent())
        p->setExpanded(true);
    tree.scrollToItem(item);
    const QRect r = tree.visualItemRect(item);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, r.center());
}

bool documentOpen(test::PageHarness& harness)
{
    return harness.document() != nullptr && harness.app().GetAllDocuments().contains(harness.document());
}

CQorDeviceFormView* currentPage(test::PageHarness& harness)
{
    auto* frame = harness.app().pageArea()->currentSubWindow();
    return frame != nullptr ? frame->findChild<CQorDeviceFormView*>() : nullptr;
}

class HostilePages : public testing::TestWithParam<Device>
{
protected:
    // Visits the items from `next` on; returns the item it stopped at (the
    // number of items when it visited all): a document that closed after a
    // failure the device reported ends the visit. Nothing when the device was
    // refused as it connected.
    static std::optional<std::size_t> visit(const Device& device, quint32 seed, qsizetype calm,
                                            std::size_t next, std::vector<std::pair<int, int>>& items)
    {
        test::PageHarness harness;
        harness.setTimeout(150);
        RegisterPages(harness.app().pages());
        harness.showNavigation();
        const bool opened = harness.open(device.simulated, device.family,
                                         {"--hostile", hostileArgument(seed, device.family, calm)});
        if (!opened || !documentOpen(harness))
            return std::nullopt;
        // Dialogs that a page opens by itself are closed unchanged.
        const test::ModalCloser closer;

        CNavTreeCtrl* tree = harness.tree();
        if (items.empty() && tree != nullptr) {
            for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it) {
                // The items of one page differ only in their sub-index: one of them will do.
                const int key = CNavTreeCtrl::itemKey(*it);
                if (key != 0 && std::ranges::find(items, key, &std::pair<int, int>::first) == items.end())
                    items.emplace_back(key, CNavTreeCtrl::itemSubIndex(*it));
            }
        }
        for (; next < items.size(); ++next) {
            if (!documentOpen(harness))
                return next;
            const auto [key, sub] = items[next];
            SCOPED_TRACE("page " + std::to_string(key) + "/" + std::to_string(sub));
            // The tree follows the counts the device reported: an item may be missing.
            QTreeWidgetItem* item =
                harness.tree() != nullptr ? harness.tree()->FindItemByKey(key, sub) : nullptr;
            if (item == nullptr)
                continue;
            clickItem(*harness.tree(), item);
            // A hostile answer may keep the page unread: it is saved all the same.
            static_cast<void>(harness.runUntil(
                [&, key = key] {
                    if (!documentOpen(harness))
                        return true;
                    const CQorDeviceFormView* page = currentPage(harness);
                    return page != nullptr && page->pageKey() == key && page->isLoaded();
                },
                kOpenSteps));
            harness.idle(kTicks);
            if (!documentOpen(harness))
                return next;
            harness.document()->OnSettingsSaveChanges();
            harness.idle(kTicks);
            if (!documentOpen(harness))
                return next;
            CQorDeviceFormView* page = currentPage(harness);
            if (page != nullptr && page->pageKey() == key && page != harness.document()->views().first()) {
                if (CChildFrame* frame = page->frame())
                    frame->close();
                harness.idle(2);
            }
        }
        return next;
    }
};

TEST_P(HostilePages, EveryPageReadsTicksSavesAndClosesUnharmed)
{
    const Device device = GetParam();
    const qsizetype calm = connectReads(device.simulated, device.family);
    ASSERT_GT(calm, 0);
    for (const quint32 seed : kSeeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::vector<std::pair<int, int>> items;
        std::size_t next = 0;
        for (quint32 connection = 0;; ++connection) {
            ASSERT_LT(connection, 100u) << "the device keeps failing";
            // The first connection meets random answers from its first read on
            // and is often refused; later ones meet them once the document is
            // open, each with other answers, repeatably.
            const std::optional<std::size_t> reached =
                visit(device, seed * 1000 + connection, connection == 0 ? 0 : calm, next, items);
            if (!reached)
                continue;
            if (*reached >= items.size())
                break;
            next = *reached + 1; // the page that closed its document is not visited again
            if (next >= items.size())
                break;
        }
        EXPECT_FALSE(items.empty()) << "the device's tree lists pages";
    }
}

std::string deviceName(const testing::TestParamInfo<Device>& info)
{
    return info.param.simulated;
}

INSTANTIATE_TEST_SUITE_P(AllDevices, HostilePages, testing::ValuesIn(kDevices), deviceName);

} // namespace
