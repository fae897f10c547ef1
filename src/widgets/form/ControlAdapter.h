#pragma once

// One control seen as a value: what the form binding needs of a combo box,
// check box, radio group, spin box, line edit or date/time picker.
//
// A line edit holds a number in the user's locale; text that is no number
// keeps the last good value, which the edit shows again when it loses focus.

#include <QPointer>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

class QObject;
class QWidget;

namespace form {

class ControlAdapter
{
public:
    virtual ~ControlAdapter() = default;

    // Makes the adapter that fits the control's class; aborts the program for
    // a control no adapter knows, which is a programming error.
    [[nodiscard]] static std::unique_ptr<ControlAdapter> make(QObject* control, int decimals = -1);

    [[nodiscard]] virtual QVariant value() const = 0;
    virtual void setValue(const QVariant& value) = 0;
    // Calls `handler` when the user changes the value (the binding ignores
    // calls made while it fills controls itself).
    virtual void onChanged(QObject* context, std::function<void()> handler) = 0;
    // The widgets whose focus counts as "the user is editing this".
    [[nodiscard]] virtual QList<QWidget*> widgets() const = 0;

    // Holds a number within [low, high] and shows the result; false when
    // nothing changed.
    bool clamp(double low, double high);
    [[nodiscard]] bool hasFocus() const;
    // Shows no value while the device's has not been read (showUnread).
    void setUnread(bool unread);
};

// Draws a widget and its children without the values they hold (the texts of
// edits, lists and tables, the marks of check boxes) while `unread`; its own
// palette comes back when the values are there. Labels keep their text.
// What shows a value as a drawing (sliders, bars, pictures, the rows of a
// list, charts, displays and panels) is not drawn at all meanwhile.
void showUnread(QWidget* widget, bool unread);

} // namespace form
