/*
 * Turns one Qt warning into a test failure: failOnForeignEditors() puts check() in front of the
 * current message handler, and check() passes every message on to that one.
 */
#include "support/ItemViewWarnings.h"

#include <gtest/gtest.h>
#include <QString>
#include <QtGlobal>

namespace test {

namespace {

QtMessageHandler g_next = nullptr;

void check(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("called with an editor that does not belong to this view")))
        ADD_FAILURE() << message.toStdString();
    if (g_next != nullptr)
        g_next(type, context, message);
}

} // namespace

void failOnForeignEditors()
{
    g_next = qInstallMessageHandler(check);
}

} // namespace test
