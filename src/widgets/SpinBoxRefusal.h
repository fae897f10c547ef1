#pragma once

// How a spin box refuses text that is no number: when the box is left (Tab,
// a click elsewhere) or takes Enter, the user is told with the usual message,
// the text stays for the user to mend and the box keeps the focus. Another
// window coming to the front (the message itself, a menu) leaves the text as
// it is. A dialog that takes its values asks again on OK; right after leaving
// the box told it (a click on OK), it does not tell twice.

#include <functional>

class QAbstractSpinBox;
class QFocusEvent;
class QKeyEvent;
class QLineEdit;

namespace widgets {

class SpinBoxRefusal
{
public:
    // `noNumber` holds while the box shows text, without prefix and unit,
    // that is no number (`integer`: no whole number).
    SpinBoxRefusal(QAbstractSpinBox& box, QLineEdit& edit, bool integer, std::function<bool()> noNumber);

    // True when the text is no number, after telling the user (unless
    // `quietOnce` and leaving the box told it already).
    bool refuse(bool quietOnce = false);
    // True when the box must not take the text as it loses the focus.
    bool keepsText(const QFocusEvent& event);
    // True when the key (Enter) was refused and is used up.
    bool refusesKey(QKeyEvent& event);

private:
    QAbstractSpinBox& m_box;
    bool m_integer;
    std::function<bool()> m_noNumber;
    bool m_telling = false;
    bool m_refused = false; // the text was refused and not typed into since
};

} // namespace widgets
