/*
 * Gets a number from a control: windowText picks the text by widget class, GetWindowDouble
 * converts it and answers 0 for a null pointer.
 */
#include "widgets/WindowText.h"

#include "link/util/MyString.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace widgets {

namespace {

// The caller must rule out null, since the window title at the end is read through the pointer.
QString windowText(const QWidget* window)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(window))
        return edit->text();
    // This text includes the box's prefix and suffix, so a prefix comes first in what is
    // converted.
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(window))
        return spin->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(window))
        return combo->currentText();
    if (const auto* label = qobject_cast<const QLabel*>(window))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(window))
        return button->text();
    return window->windowTitle();
}

} // namespace

double GetWindowDouble(const QWidget* window)
{
    return window != nullptr ? devlink::StringToDouble(windowText(window)) : 0.0;
}

} // namespace widgets
