// The switching pages that edit one record at a time: an editor confirmed on
// what the record held is no change, so that nothing is asked or written.

#include "controllers/PageHarness.h"
#include "support/DialogDriver.h"

#include "controllers/switching/DigitalInputFormView.h"
#include "controllers/switching/OneToTenInterfaceFormView.h"
#include "controllers/switching/ProgLogicFormView.h"
#include "controllers/switching/SwitchPlugFunctions300FormView.h"
#include "shell/QorDeviceDoc.h"
#include "widgets/CGridListCtrlEx.h"

#include <gtest/gtest.h>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

// One row of the table below: a further page is covered by adding its name for failure messages,
// its key and a factory.
struct RecordPage
{
    const char* name;
    int key;
    // Returns the common base class, so that lambdas creating different pages fit into one field.
    std::function<CQorDeviceFormView*()> make;
};

TEST(RecordEdits, AnEditorConfirmedUnchangedLeavesThePageUnmodified)
{
    const RecordPage pages[] = {
        {"sockets", 297, [] { return new CSwitchPlugFunctions300FormView; }},
        {"digital inputs", 296, [] { return new CDigitalInputFormView; }},
        {"1-10 V interfaces", 298, [] { return new COneToTenInterfaceFormView; }},
        {"logic gates", 295, [] { return new CProgLogicFormView; }},
    };
    for (const RecordPage& p : pages) {
        SCOPED_TRACE(p.name);
        test::PageHarness harness;
        harness.registerPage(model::Family::Vantorix4, p.key, p.make);
        ASSERT_TRUE(harness.open(QStringLiteral("vantorix4"), model::Family::Vantorix4));
        // The rest of the test works through the record list base; a page that is not derived from
        // it yields null and ends the test.
        auto* page = qobject_cast<CRecordListFormView*>(
            harness.document()->OpenPage(p.key, 0, QStringLiteral("Seite")));
        ASSERT_NE(page, nullptr);
        // Waits for the load and the values, so that the editor opens on what was read.
        ASSERT_TRUE(harness.runUntil([&] { return page->isLoaded() && page->showsValues(); }));
        widgets::CGridListCtrlEx* list = page->recordList();
        ASSERT_GT(list->rowCount(), 0);
        const QRect cell = list->visualRect(list->model()->index(0, 1));
        // Item views take mouse events on their viewport, and visualRect is in viewport
        // coordinates, so this click lands on row 0 and enables editing.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        ASSERT_TRUE(page->editButton()->isEnabled());
        bool confirmed = false;
        test::onNextModal<QDialog>([&confirmed](QDialog* editor) {
            auto* buttons = editor->findChild<QDialogButtonBox*>();
            ASSERT_NE(buttons, nullptr);
            // Presses the OK button instead of calling accept(), so that the editor's own handling
            // of the button runs too.
            QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
            confirmed = true;
        });
        QTest::mouseClick(page->editButton(), Qt::LeftButton);
        ASSERT_TRUE(confirmed);
        EXPECT_FALSE(page->isModified());
        harness.simulator().mark();
        harness.document()->OnSettingsSaveChanges();
        // Gives a write the time to go out; otherwise the empty list below would prove little.
        harness.idle(2);
        EXPECT_TRUE(harness.simulator().writesSinceMark().isEmpty())
            << harness.simulator().writesSinceMark().join(QStringLiteral(", ")).toStdString();
    }
}

} // namespace
