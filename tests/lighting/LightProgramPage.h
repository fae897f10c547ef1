/*
 * Wraps the page harness for the light program pages and adds the input a user would give by
 * mouse. open() registers a page factory, starts the simulator, sizes the page and waits for its
 * first full read; the other helpers need the page pointer it sets. Chart positions are computed
 * from the current geometry and sent as mouse events to the chart, while save() and reread() run
 * the way to the device and back.
 */
#pragma once

// Opens one channel's light program page against the simulator and works
// it as a user would: buttons, editors, the chart under the mouse.

#include "controllers/PageHarness.h"
#include "support/DialogDriver.h"

#include "lighting/illumination/Vantorix4IlluminationFormView.h"
#include "shell/QorDeviceDoc.h"
#include "widgets/CGridListCtrlEx.h"
#include "widgets/chart/CChartPrint.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <functional>

namespace test {

struct LightProgramPage
{
    PageHarness harness;
    CVantorix4IlluminationFormView* page = nullptr;

    // Returns false rather than asserting, so callers use ASSERT_TRUE. All the page classes tested
    // must derive from CVantorix4IlluminationFormView, or the cast gives nullptr.
    bool open(const QString& device, model::Family family, int key, std::function<CQorDeviceFormView*()> make,
              const QStringList& args = {})
    {
        harness.registerPage(family, key, std::move(make));
        if (!harness.open(device, family, args)) {
            ADD_FAILURE() << "not opened: " << harness.simulator().error().toStdString();
            return false;
        }
        page = qobject_cast<CVantorix4IlluminationFormView*>(harness.page());
        if (page == nullptr)
            return false;
        // A fixed size gives the chart room to draw and makes pixel distances in drags comparable
        // between runs.
        page->resize(1000, 760);
        const bool ok = harness.runUntil([this] { return page->isLoaded(); });
        if (!ok) {
            for (const auto& m : harness.prompt().messages())
                ADD_FAILURE() << "asked: " << m.text.toStdString();
            // A page that did not load is explained by the questions asked and the last 20 trace
            // lines; max() keeps the start at 0 for a shorter trace.
            const QStringList t = harness.simulator().trace();
            ADD_FAILURE() << "trace: "
                          << t.mid(std::max<qsizetype>(0, t.size() - 20)).join(", ").toStdString();
        }
        // Pending layout and paint events are handled here, before a test asks the chart for
        // pixels.
        QApplication::processEvents();
        return ok;
    }

    template <class T>
    [[nodiscard]] T* control(const char* name) const
    {
        T* found = page->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    QStringList save()
    {
        harness.simulator().mark();
        harness.document()->OnSettingsSaveChanges();
        harness.idle();
        return harness.simulator().writesSinceMark();
    }

    // Reads the page again from the device, as a new connection would.
    bool reread()
    {
        page->RequestFullRefresh();
        harness.idle();
        return page->isLoaded();
    }

    // Gives chart widget coordinates for the present layout and data, so ask again after an edit.
    // at() throws on an index that does not exist.
    [[nodiscard]] QPoint pixelOf(int run, int point) const
    {
        const widgets::CChartPrint* c = page->chart();
        return c->geometry().pixel(
            c->runs.at(static_cast<std::size_t>(run)).points.at(static_cast<std::size_t>(point)));
    }

    // `held` is the button state after the event: left for a press, none for a release.
    // sendEvent() returns once the widget has handled it, so results can be checked at once.
    static void mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons held)
    {
        QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }

    // Presses the left button at `from`, moves to `to` and releases there.
    void drag(QPoint from, QPoint to)
    {
        widgets::CChartPrint* c = page->chart();
        mouse(c, QEvent::MouseMove, from, Qt::NoButton);
        mouse(c, QEvent::MouseButtonPress, from, Qt::LeftButton);
        // The halfway step makes the drag arrive as a sequence of moves instead of one jump.
        mouse(c, QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
        mouse(c, QEvent::MouseMove, to, Qt::LeftButton);
        mouse(c, QEvent::MouseButtonRelease, to, Qt::NoButton);
    }

    // The user clicks row `row` of the point list.
    void selectRow(int row)
    {
        widgets::CGridListCtrlEx* list = page->pointList();
        // visualRect() is in viewport coordinates, so the click goes to the viewport, not the
        // list.
        const QRect cell = list->visualRect(list->model()->index(row, 1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }

    // Has no move between press and release, which separates it from drag().
    void click(QPoint at)
    {
        widgets::CChartPrint* c = page->chart();
        mouse(c, QEvent::MouseMove, at, Qt::NoButton);
        mouse(c, QEvent::MouseButtonPress, at, Qt::LeftButton);
        mouse(c, QEvent::MouseButtonRelease, at, Qt::NoButton);
    }
};

} // namespace test
