/*
 * Picks a control's shown text by its widget class and has devlink::StringToDouble turn it into a
 * number.
 */
#include "widgets/WindowDouble.h"

#include "link/util/MyString.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

double GetWindowDouble(const QWidget* window)
{
    // Stays empty for a null window: qobject_cast passes null through, so no branch is taken and
    // the converter gets the empty text.
    QString text;
    if (const auto* edit = qobject_cast<const QLineEdit*>(window))
        text = edit->text();
    else if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(window))
        text = spin->text();
    else if (const auto* label = qobject_cast<const QLabel*>(window))
        text = label->text();
    else if (const auto* combo = qobject_cast<const QComboBox*>(window))
        text = combo->currentText();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(window))
        text = button->text();
    else if (window != nullptr)
        text = window->windowTitle();
    return devlink::StringToDouble(text);
}
