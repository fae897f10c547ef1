/*
 * Holds the user at a spin box while its callback says the text is no number, giving focus and
 * selection back to the box. Two flags carry state between calls: one stops re-entry, one a
 * repeated message.
 */
#include "widgets/SpinBoxRefusal.h"

#include "widgets/NumberText.h"

#include <QAbstractSpinBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace widgets {

SpinBoxRefusal::SpinBoxRefusal(QAbstractSpinBox& box, QLineEdit& edit, bool integer,
                               std::function<bool()> noNumber)
    : m_box(box), m_integer(integer), m_noNumber(std::move(noNumber))
{
    QObject::connect(&edit, &QLineEdit::textEdited, &box, [this] { m_refused = false; });
}

bool SpinBoxRefusal::refuse(bool quietOnce)
{
    if (m_telling || !m_noNumber())
        return false;
    // Stays set until the focus is back: focus events raised meanwhile reach keepsText, which then
    // answers without telling again.
    m_telling = true;
    if (!(quietOnce && m_refused))
        tellNoNumber(m_integer);
    m_box.setFocus();
    m_box.selectAll();
    // A quiet call uses up the silence: leaving tells, the first OK is quiet, a second OK tells
    // again.
    m_refused = !quietOnce;
    m_telling = false;
    return true;
}

bool SpinBoxRefusal::keepsText(const QFocusEvent& event)
{
    const bool away = event.reason() == Qt::ActiveWindowFocusReason || event.reason() == Qt::PopupFocusReason;
    if (away || m_telling)
        return m_noNumber();
    return refuse();
}

bool SpinBoxRefusal::refusesKey(QKeyEvent& event)
{
    if ((event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter) || !refuse())
        return false;
    event.accept();
    return true;
}

} // namespace widgets
