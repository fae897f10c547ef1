/*
 * Forwards the progress calls to one dialog that the object owns, shown from construction until
 * destruction; no position is kept here.
 */
#include "firmware/FirmwareProgressWindow.h"

#include "widgets/CProgressDialog.h"

namespace firmware {

CFirmwareProgressWindow::CFirmwareProgressWindow(QWidget* parent)
    : m_dialog(std::make_unique<widgets::CProgressDialog>(parent, nullptr))
{
    m_dialog->show();
}

// Defined here, where CProgressDialog is complete: the header only declares it, and unique_ptr
// needs the full type to delete it.
CFirmwareProgressWindow::~CFirmwareProgressWindow() = default;

void CFirmwareProgressWindow::setTitle(const QString& title)
{
    m_dialog->setWindowTitle(title);
}

void CFirmwareProgressWindow::setText(const QString& text)
{
    m_dialog->setStatusText(text);
}

void CFirmwareProgressWindow::setRange(int maximum)
{
    m_dialog->setRange(0, maximum);
}

void CFirmwareProgressWindow::setPosition(int position)
{
    m_dialog->setValue(position);
}

int CFirmwareProgressWindow::position() const
{
    return m_dialog->value();
}

} // namespace firmware
