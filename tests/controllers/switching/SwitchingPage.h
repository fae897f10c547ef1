#pragma once

// Opens one switching page against the simulator and works its controls as
// a user would.

#include "controllers/PageHarness.h"
#include "support/DialogDriver.h"

#include "shell/ChildFrame.h"
#include "shell/QorDeviceDoc.h"
#include "shell/QorDeviceFormView.h"
#include "widgets/CGridListCtrlEx.h"

#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

namespace test {

template <class Page>
struct SwitchingPage
{
    PageHarness harness;
    Page* page = nullptr;

    bool open(const QString& device, model::Family family, int key, int subIndex = 0,
              const QStringList& args = {})
    {
        harness.registerPage(family, key, [] { return new Page; });
        if (!harness.open(device, family, args))
            return false;
        harness.simulator().mark();
        page = qobject_cast<Page*>(harness.document()->OpenPage(key, subIndex, QStringLiteral("Seite")));
        if (page == nullptr)
            return false;
        const bool ok = harness.runUntil([this] { return page->isLoaded(); });
        if (!ok)
            ADD_FAILURE() << "not loaded; trace: "
                          << harness.simulator().traceSinceMark().join(QStringLiteral(", ")).toStdString();
        return ok;
    }

    // The save command; the writes it caused.
    QStringList save()
    {
        harness.simulator().mark();
        harness.document()->OnSettingsSaveChanges();
        harness.idle();
        return harness.simulator().writesSinceMark();
    }

    // A click on a cell of a grid, as the mouse does it.
    static void clickCell(widgets::CGridListCtrlEx* grid, int row, int column)
    {
        const QRect cell = grid->visualRect(grid->model()->index(row, column));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }
    static void doubleClickCell(widgets::CGridListCtrlEx* grid, int row, int column)
    {
        const QRect cell = grid->visualRect(grid->model()->index(row, column));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }

    // A click on a check box's indicator.
    static void tick(QWidget* box)
    {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }

    // The user picks the entry with this text from a list with the keyboard.
    static bool pick(QComboBox* box, const QString& text)
    {
        const int index = box->findText(text);
        if (index < 0)
            return false;
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(box, Qt::Key_Down);
        return box->currentIndex() == index;
    }

    // The user replaces an edit's text and leaves the field with Tab.
    static void type(QWidget* edit, const QString& text)
    {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }
};

} // namespace test
