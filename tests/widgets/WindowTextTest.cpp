#include "widgets/WindowText.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

// A control's number follows the user's decimal separator, as every number text does.
TEST(WindowText, ReadsTheNumberInAControlsTextInTheUsersLocale)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QLineEdit edit(QStringLiteral(" 12,5 °C"));
    QLabel label(QStringLiteral("Kanal 3"));
    EXPECT_EQ(widgets::GetWindowDouble(&edit), 12.5);
    EXPECT_EQ(widgets::GetWindowDouble(&label), 0.0);
    EXPECT_EQ(widgets::GetWindowDouble(nullptr), 0.0);
    QLocale::setDefault(previous);
}
