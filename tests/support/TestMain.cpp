// Every test program starts here: the user's folders and the port directory
// point into a fresh temporary folder, so no test sees or changes a real profile.
#include "support/ItemViewWarnings.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <QApplication>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    test::TestEnvironment environment;
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    test::failOnForeignEditors();
    return RUN_ALL_TESTS();
}
