// Every page of both controllers, clicked open as a user does, shows no
// value before its first read has come back, and every value once it has: the texts of its fields are not
// drawn, and whatever shows a value as a drawing (a list's rows and state
// pictures, a slider, a bar, a picture, a chart, a display, a panel) is not
// drawn at all. The pages are looked at before any tick reads them, which is
// what a user sees while a slow link is still answering.

#include "controllers/PageHarness.h"
#include "OpeningSize.h"
#include "SimulatedDevices.h"
#include "support/DialogDriver.h"

#include "app/PageTable.h"
#include "shell/ChildFrame.h"
#include "shell/NavTreeCtrl.h"
#include "shell/NerevoApp.h"
#include "shell/QorDeviceFormView.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

// Controls that show their value as text in their palette's colours.
bool showsText(const QWidget* w)
{
    if (qobject_cast<const QRadioButton*>(w) != nullptr)
        return false; // its dot is drawn in the colour of its text: it is checked as a drawing
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->isCheckable();
    return qobject_cast<const QLineEdit*>(w) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(w) != nullptr ||
           qobject_cast<const QComboBox*>(w) != nullptr || qobject_cast<const QTextEdit*>(w) != nullptr ||
           qobject_cast<const QPlainTextEdit*>(w) != nullptr;
}

// Widgets that show no value of the device: texts of their own, frames, buttons.
bool showsNoValue(const QWidget* w)
{
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return label->pixmap().isNull();
    const QByteArray cls = w->metaObject()->className();
    return cls == "QWidget" || cls == "QFrame" || qobject_cast<const QGroupBox*>(w) != nullptr ||
           qobject_cast<const QPushButton*>(w) != nullptr || qobject_cast<const QToolButton*>(w) != nullptr ||
           qobject_cast<const QScrollBar*>(w) != nullptr || qobject_cast<const QHeaderView*>(w) != nullptr ||
           qobject_cast<const QTabBar*>(w) != nullptr;
}

// A part of a control checked as a whole (a spin box's edit, a list's header).
bool insideControl(const QWidget* w, const QWidget* form)
{
    for (const QWidget* p = w->parentWidget(); p != nullptr && p != form; p = p->parentWidget()) {
        if (showsText(p) || qobject_cast<const QAbstractItemView*>(p) != nullptr)
            return true;
    }
    return false;
}

bool uniform(const QImage& image, const QRect& area)
{
    const QRect r = area.intersected(image.rect());
    if (r.isEmpty())
        return true;
    const QRgb first = image.pixel(r.topLeft());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            if (image.pixel(x, y) != first)
                return false;
        }
    }
    return true;
}

std::string describe(const QWidget* w)
{
    return std::string(w->metaObject()->className()) + " '" + w->objectName().toStdString() + "'";
}

// What the page draws before its read: no text of a control, and nothing of
// what shows a value as a drawing.
void expectNothingShown(CQorDeviceFormView& page)
{
    EXPECT_FALSE(page.showsValues());
    QWidget* form = page.formWidget();
    const QImage shot = form->grab().toImage();
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(form) || w->window() != form->window() || insideControl(w, form))
            continue;
        if (showsText(w)) {
            const QPalette p = w->palette();
            for (const QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText})
                EXPECT_EQ(p.color(QPalette::Disabled, role).alpha(), 0) << describe(w) << " draws its text";
            continue;
        }
        if (const auto* view = qobject_cast<const QAbstractItemView*>(w)) {
            const QRect area(view->viewport()->mapTo(form, QPoint(0, 0)), view->viewport()->size());
            EXPECT_TRUE(uniform(shot, area)) << describe(w) << " draws its rows";
            continue;
        }
        if (showsNoValue(w) || w->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly) != nullptr)
            continue;
        EXPECT_TRUE(uniform(shot, QRect(w->mapTo(form, QPoint(0, 0)), w->size())))
            << describe(w) << " is drawn";
    }
}

// Once read, no row of a tree or table keeps a colour of the unread look: a
// row coloured while the page waited is drawn in the page's colours after.
void expectEveryRowDrawn(CQorDeviceFormView& page)
{
    const auto blank = [](const QBrush& b) { return b.style() != Qt::NoBrush && b.color().alpha() == 0; };
    for (QTreeWidget* tree : page.formWidget()->findChildren<QTreeWidget*>()) {
        for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it) {
            for (int c = 0; c < (*it)->columnCount(); ++c) {
                if (!(*it)->text(c).isEmpty()) {
                    EXPECT_FALSE(blank((*it)->foreground(c)))
                        << describe(tree) << " row \"" << (*it)->text(0).toStdString() << "\" column " << c
                        << " stays blank after the read";
                }
            }
        }
    }
    for (QTableWidget* table : page.formWidget()->findChildren<QTableWidget*>()) {
        for (int r = 0; r < table->rowCount(); ++r) {
            for (int c = 0; c < table->columnCount(); ++c) {
                const QTableWidgetItem* cell = table->item(r, c);
                if (cell != nullptr && !cell->text().isEmpty()) {
                    EXPECT_FALSE(blank(cell->foreground()))
                        << describe(table) << " cell " << r << "," << c << " stays blank after the read";
                }
            }
        }
    }
}

class UnreadPages : public testing::TestWithParam<std::tuple<test::SimulatedDevice, int>>
{};

TEST_P(UnreadPages, NoPageShowsAValueBeforeItsFirstRead)
{
    const auto& [device, language] = GetParam();
    // Measured with a main window of its own, before the harness makes its application.
    const QSize opening = test::openingPageAreaSize();
    test::PageHarness harness;
    const test::ScopedPageLanguage scopedLanguage(language);
    RegisterPages(harness.app().pages());
    harness.showNavigation(opening);
    ASSERT_TRUE(harness.open(QString::fromLatin1(device.simulated), device.family));
    const test::ModalCloser closer;
    QList<QTreeWidgetItem*> items;
    for (QTreeWidgetItemIterator it(harness.tree()); *it != nullptr; ++it)
        if (CNavTreeCtrl::itemKey(*it) != 0)
            items.append(*it);
    QMdiArea* area = harness.app().pageArea();
    int looked = 0;
    for (QTreeWidgetItem* item : items) {
        const int key = CNavTreeCtrl::itemKey(item);
        const int sub = CNavTreeCtrl::itemSubIndex(item);
        SCOPED_TRACE(item->text(0).toStdString());
        ASSERT_TRUE(harness.clickItem(key, sub));
        QMdiSubWindow* frame = area->currentSubWindow();
        auto* page = frame != nullptr ? frame->findChild<CQorDeviceFormView*>() : nullptr;
        // Pages of stored data and pages already read (the start page) have nothing to wait for.
        if (page == nullptr || page->pageKey() != key || page->showsValues())
            continue;
        QApplication::processEvents();
        expectNothingShown(*page);
        ++looked;
        if (harness.runUntil([&] { return page->showsValues(); }, 40))
            expectEveryRowDrawn(*page);
    }
    EXPECT_GT(looked, 10);
}

INSTANTIATE_TEST_SUITE_P(Controllers, UnreadPages,
                         testing::Combine(testing::Values(test::kSimulatedDevices[0],
                                                          test::kSimulatedDevices[1]),
                                          testing::Values(0, 1)),
                         [](const testing::TestParamInfo<std::tuple<test::SimulatedDevice, int>>& info) {
                             return std::string(std::get<0>(info.param).simulated) +
                                    (std::get<1>(info.param) == 0 ? "_de" : "_en");
                         });

} // namespace
