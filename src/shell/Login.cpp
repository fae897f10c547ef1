/*
 * Asks for a PIN and compares it with the one given to the constructor. OK leads to accept(),
 * which has three outcomes: text that is no 16-bit number keeps the dialog open, a match accepts
 * it, and a mismatch shows a message and rejects it. Cancel goes straight to reject().
 */
#include "shell/Login.h"

#include "platform/Prompt.h"
#include "widgets/NumberText.h"
#include "widgets/Pictures.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <limits>

CLogin::CLogin(QWidget* parent, std::int16_t expectedPin) : QDialog(parent), m_expected(expectedPin)
{
    setWindowTitle(tr("PIN eingeben"));
    setWindowIcon(Pictures::icon(QStringLiteral("pictures/pin.svg")));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    auto* picture = new QLabel(this);
    picture->setPixmap(Pictures::picture(QStringLiteral("pictures/pin.svg"), 48));
    row->addWidget(picture);
    auto* form = new QFormLayout;
    m_pin = new QLineEdit(this);
    // The PIN guards the device; it is not shown while it is typed. Every
    // keystroke is taken; OK refuses what is no whole number.
    m_pin->setEchoMode(QLineEdit::Password);
    form->addRow(tr("PIN:"), m_pin);
    row->addLayout(form, 1);
    layout->addLayout(row);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("&Abbrechen"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CLogin::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CLogin::reject);
    layout->addWidget(buttons);
    m_pin->setFocus();
}

void CLogin::accept()
{
    bool ok = false;
    const int value = m_pin->text().trimmed().toInt(&ok);
    // The range is checked before the narrowing below: 65541 would otherwise become 5 and match a
    // PIN of 5.
    if (!ok || value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max()) {
        widgets::tellNoNumber(true);
        m_pin->setFocus();
        m_pin->selectAll();
        return;
    }
    m_entered = static_cast<std::int16_t>(value);
    // Numbers are compared, not text, so "0042" matches 42.
    if (m_entered == m_expected) {
        // Qualified, as a plain accept() would call this method again.
        QDialog::accept();
        return;
    }
    // m_entered keeps the wrong number, so EnteredPin() still gives it after the rejection.
    platform::tell(115, tr("Zugriff verweigert!"), platform::Icon::Error);
    reject();
}
