/*
 * Measures the main window's page area in a short-lived program with no connections, and checks
 * that a page's content fits the width of its viewport.
 */
#include "OpeningSize.h"

#include "link/ConnectionArray.h"
#include "platform/Folders.h"
#include "shell/MainFrame.h"
#include "shell/NerevoApp.h"
#include "shell/QorDeviceFormView.h"
#include "support/DialogFit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>

namespace test {

QSize openingPageAreaSize()
{
    CNerevoApp app;
    app.setConnections(std::make_unique<devlink::CConnectionArray>(platform::dataFolder()));
    // Empties the list before the frame is built, whatever it held at first.
    while (app.connections().GetCount() > 0)
        app.connections().RemoveAt(0);
    CMainFrame frame(app);
    frame.show();
    // The layout settles in the event loop, so the size is read only afterwards.
    QApplication::processEvents();
    return frame.pageArea()->size();
}

void expectPageFits(CQorDeviceFormView& page)
{
    QApplication::processEvents(); // layouts that wait for the event loop
    QWidget* content = page.widget();
    // A page without a content widget passes unchecked.
    if (content == nullptr)
        return;
    test::expectTextsFit(content, false);
    EXPECT_LE(content->width(), page.viewport()->width())
        << "the page needs a horizontal scroll bar: " << content->minimumSizeHint().width() << " > "
        << page.viewport()->width();
}

} // namespace test
