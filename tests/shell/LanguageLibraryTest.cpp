// The English language library beside the program: installed, the shell's own
// texts read English; a language whose library does not ship leaves them German.
#include "link/ConnectionArray.h"
#include "platform/Folders.h"
#include "shell/LanguageCatalogue.h"
#include "shell/MainFrame.h"
#include "shell/NerevoApp.h"

#include <gtest/gtest.h>
#include <QCoreApplication>

namespace {

struct Case
{
    int language;
    bool installed;
    const char* general;
    const char* save;
};

TEST(LanguageLibrary, EnglishShipsFrenchAndTheAlternativeBehaveAsMissing)
{
    const Case cases[] = {
        {1, true, "General", "Save changes"},
        {2, false, "Allgemein", "Änderungen speichern"},
        {3, false, "Allgemein", "Änderungen speichern"},
        {0, true, "Allgemein", "Änderungen speichern"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        EXPECT_EQ(LanguageCatalogue::Install(c.language), c.installed);
        EXPECT_EQ(QCoreApplication::translate("CNavTreeCtrl", "Allgemein"), QString::fromUtf8(c.general));
        CNerevoApp app;
        app.setConnections(std::make_unique<devlink::CConnectionArray>(platform::dataFolder()));
        CMainFrame frame(app);
        EXPECT_EQ(frame.action(CMainFrame::Command::SaveChanges)->text(), QString::fromUtf8(c.save));
    }
    LanguageCatalogue::Install(0);
}

} // namespace
