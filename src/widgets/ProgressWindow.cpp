/*
 * Passes progress calls on to a dialog that exists from begin() to end(); position and text calls
 * outside that time do nothing.
 */
#include "widgets/ProgressWindow.h"

#include "widgets/CProgressDialog.h"

namespace widgets {

ProgressWindow::ProgressWindow(QWidget* parent) : m_parent(parent) {}

ProgressWindow::~ProgressWindow() = default;

void ProgressWindow::begin(int, const QString& text, int maximum)
{
    // Cleared first, because the new dialog gets the flag's address and an earlier cancel must not
    // carry over.
    m_cancelled = false;
    m_dialog = std::make_unique<CProgressDialog>(m_parent.data(), &m_cancelled);
    m_dialog->setWindowTitle(text);
    m_dialog->setStatusText(text);
    m_dialog->setRange(0, maximum);
    m_dialog->setValue(0);
}

void ProgressWindow::setPosition(int position)
{
    if (m_dialog)
        m_dialog->setValue(position);
}

void ProgressWindow::setText(const QString& text)
{
    if (m_dialog)
        m_dialog->setStatusText(text);
}

void ProgressWindow::end()
{
    m_dialog.reset();
}

} // namespace widgets
