#pragma once

// One page of a device, opened against the simulator, with what the tests
// do to it: find its controls and save its changes.

#include "controllers/PageHarness.h"

#include "shell/QorDeviceDoc.h"

#include <gtest/gtest.h>
#include <QString>
#include <QStringList>

namespace test {

template <class Page>
struct OnePage
{
    PageHarness harness;
    Page* page = nullptr;

    bool open(const QString& device, model::Family family, int key, const QStringList& args = {})
    {
        harness.registerPage(family, key, [] { return new Page; });
        if (!harness.open(device, family, args))
            return false;
        page = qobject_cast<Page*>(harness.page());
        return page != nullptr && harness.runUntil([this] { return page->isLoaded(); });
    }

    template <class T>
    T* control(const QString& name) const
    {
        T* found = page->template findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    // The save command; the writes it caused.
    QStringList save()
    {
        harness.simulator().mark();
        harness.document()->OnSettingsSaveChanges();
        harness.idle();
        return harness.simulator().writesSinceMark();
    }
};

} // namespace test
