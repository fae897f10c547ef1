#pragma once

// A demonstration controller opened with every page of the program, its
// window in front, for tests that walk all of its pages: the tree's items
// that open a page, and whether the pages have settled.

#include "controllers/PageHarness.h"
#include "SimulatedDevices.h"

#include "app/PageTable.h"
#include "shell/NavTreeCtrl.h"
#include "shell/NerevoApp.h"
#include "shell/QorDeviceDoc.h"
#include "shell/QorDeviceFormView.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>
#include <QTreeWidgetItemIterator>

#include <algorithm>

namespace test {

// Opens the device's aquarium with every page registered and the window
// active; `pageArea` as for PageHarness::showNavigation.
[[nodiscard]] inline testing::AssertionResult
openDemonstration(PageHarness& harness, const SimulatedDevice& device, QSize pageArea = {})
{
    RegisterPages(harness.app().pages());
    harness.showNavigation(pageArea);
    if (!harness.open(device.simulated, device.family, {QStringLiteral("--aquarium")}))
        return testing::AssertionFailure() << harness.simulator().error().toStdString();
    QApplication::setActiveWindow(harness.window());
    if (!QTest::qWaitForWindowActive(harness.window()))
        return testing::AssertionFailure() << "the window does not come to the front";
    return testing::AssertionSuccess();
}

// The items of the navigation tree that open a page, in the tree's order.
[[nodiscard]] inline QList<QTreeWidgetItem*> pageItems(CNavTreeCtrl& tree)
{
    QList<QTreeWidgetItem*> items;
    for (QTreeWidgetItemIterator it(&tree); *it != nullptr; ++it)
        if (CNavTreeCtrl::itemKey(*it) != 0)
            items.append(*it);
    return items;
}

// No page of the document has a write or a read pending.
[[nodiscard]] inline bool pagesSettled(const CQorDeviceDoc& doc)
{
    const auto views = doc.views();
    return std::none_of(views.begin(), views.end(), [](const CQorDeviceFormView* v) {
        return v->writePending() || v->fullRefreshPending() || v->refreshPending();
    });
}

} // namespace test
