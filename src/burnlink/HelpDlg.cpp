#include "burnlink/HelpDlg.h"

#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace burnlink {

QString CHelpDlg::page()
{
    return QStringLiteral(
        "<h2>FLASH Burnlink Programmer</h2>"
        "<p>Burnlink writes a firmware image into the flash of a microcontroller through the chip's serial "
        "boot ROM.</p>"
        "<ol>"
        "<li>Choose the chip in <b>Target MCU</b>, the image with <b>Open</b> (Intel HEX or S-records) and "
        "the "
        "port number in <b>COM</b>.</li>"
        "<li><b>Full Operation</b> downloads the control program, erases the flash when it is not blank, and "
        "programs and verifies the image. Press the chip's reset button when asked, then OK.</li>"
        "<li>The single steps need a <b>Download</b> first: <b>Erase</b>, <b>Blank Check</b>, <b>Program "
        "&amp; "
        "Verify</b>, <b>Read &amp; Compare</b> and <b>Copy</b>, which saves the flash as S-records; a right "
        "click on Copy switches it to Intel HEX (<i>Copy_i</i>).</li>"
        "<li><b>Check SUM</b> adds up the image over the chip's address windows, with the fill byte for "
        "addresses the file leaves out.</li>"
        "</ol>"
        "<p>Unattended: <code>burnlink CHIP IMAGE comN no_dialog</code>. The result is in MESSFILE.TXT "
        "(\"OK\", or \"NG\" and the reason) and in the exit code (0 success, 1 to 3 failure). The reset "
        "prompt "
        "is announced by a line <code>reset-prompt</code> on standard output; a line <code>ok</code> on "
        "standard input answers it.</p>"
        "<p>The chips come from CHIPDEF.INI, the port, sounds, tooltips and the CR guard from "
        "Customize.ini.</p>");
}

CHelpDlg::CHelpDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Burnlink Help"));
    auto* browser = new QTextBrowser(this);
    browser->setHtml(page());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser);
    layout->addWidget(buttons);
    resize(560, 420);
}

} // namespace burnlink
