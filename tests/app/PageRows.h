#pragma once

// What the tables of cases share that each open one page of a simulated
// controller through its navigation item: the simulator's presets of a case,
// the opening, and the case's name in the test's output.

#include "controllers/PageHarness.h"

#include "app/PageTable.h"
#include "model/Family.h"
#include "shell/NerevoApp.h"
#include "shell/QorDeviceDoc.h"
#include "shell/QorDeviceFormView.h"

#include <gtest/gtest.h>
#include <QStringList>

#include <cctype>
#include <initializer_list>
#include <string>

namespace test {

// "--set NUMBER=VALUE" for each value.
inline QStringList presets(std::initializer_list<const char*> values)
{
    QStringList args;
    for (const char* v : values)
        args << QStringLiteral("--set") << QLatin1String(v);
    return args;
}

// The page of navigation item `key`/`sub` of the simulated `device`, opened as
// a user opens it, with the simulator's mark set just before, so that the
// trace since the mark is what the page read; nullptr, and `why`, when the
// device or the item is not there.
inline CQorDeviceFormView* openRowPage(PageHarness& harness, const char* device, model::Family family,
                                       const QStringList& simulator, int key, int sub, std::string& why)
{
    RegisterPages(harness.app().pages());
    harness.showNavigation();
    if (!harness.open(QLatin1String(device), family, simulator)) {
        why = harness.simulator().error().toStdString();
        return nullptr;
    }
    harness.simulator().mark();
    CQorDeviceFormView* page = harness.openItem(key, sub);
    if (page == nullptr)
        why = "no item " + std::to_string(key) + "/" + std::to_string(sub);
    return page;
}

// The document's "save changes", with the simulator's mark set before, so
// that the writes since the mark are the save's; false when writes are still
// pending after it.
inline bool saveRowPage(PageHarness& harness, const CQorDeviceFormView& page)
{
    harness.simulator().mark();
    harness.document()->OnSettingsSaveChanges();
    return harness.runUntil([&page] { return !page.writePending(); }, 20);
}

// A case's name from its `device` and `what`, in the letters a test name takes.
struct RowName
{
    template <typename Row>
    std::string operator()(const testing::TestParamInfo<Row>& info) const
    {
        std::string name = std::string(info.param.device) + "_" + info.param.what;
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        }
        return name;
    }
};

} // namespace test
