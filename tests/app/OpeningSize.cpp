#include "OpeningSize.h"

#include "link/ConnectionArray.h"
#include "platform/Folders.h"
#include "shell/MainFrame.h"
#include "shell/NerevoApp.h"

#include <QApplication>
#include <QMdiArea>

namespace test {

QSize openingPageAreaSize()
{
    CNerevoApp app;
    app.setConnections(std::make_unique<devlink::CConnectionArray>(platform::dataFolder()));
    while (app.connections().GetCount() > 0)
        app.connections().RemoveAt(0);
    CMainFrame frame(app);
    frame.show();
    QApplication::processEvents();
    return frame.pageArea()->size();
}

} // namespace test
