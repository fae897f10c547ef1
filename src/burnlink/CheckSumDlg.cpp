/*
 * Sums the image with a fill byte typed by the user and shows the result as four hexadecimal
 * digits. The button runs compute, which checks the text before it asks the engine. The engine is
 * held by reference, so it must outlive the dialog.
 */
#include "burnlink/CheckSumDlg.h"

#include "burnlink/BurnlinkEngine.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace burnlink {

CCheckSumDlg::CCheckSumDlg(CBurnlinkEngine& engine, QWidget* parent)
    : QDialog(parent), m_engine(engine), m_fill(new QLineEdit(QStringLiteral("FF"), this)),
      m_result(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("Check SUM"));
    m_fill->setMaxLength(2);
    // setText moves the cursor to the end, so its position is put back for edits in the middle.
    // textEdited does not fire for setText, so the handler does not call itself.
    connect(m_fill, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int at = m_fill->cursorPosition();
        m_fill->setText(t.toUpper());
        m_fill->setCursorPosition(at);
    });
    m_result->setReadOnly(true);
    m_result->setMaxLength(4);
    auto* sum = new QPushButton(QStringLiteral("Check SUM"), this);
    connect(sum, &QPushButton::clicked, this, &CCheckSumDlg::compute);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Fill byte (hex):"), m_fill);
    form->addRow(QString(), sum);
    form->addRow(QStringLiteral("Sum:"), m_result);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->setSpacing(12);
    layout->addLayout(form);
    layout->addWidget(buttons);
    setMinimumWidth(280);
}

void CCheckSumDlg::compute()
{
    const QString t = m_fill->text();
    // A single digit is refused, and so is lower case, which can only arrive through setText from
    // code because typed text is raised above.
    bool ok = t.size() == 2;
    for (const QChar c : t)
        ok = ok && ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                    (c >= QLatin1Char('A') && c <= QLatin1Char('F')));
    if (!ok) {
        m_result->clear();
        return;
    }
    const int sum = m_engine.CheckSum(static_cast<std::uint8_t>(t.toUInt(nullptr, 16)));
    // 0x10000 lies above any 16-bit sum, so it can mark failure; a sum of 0x1A2 shows as "01A2".
    m_result->setText(sum == 0x10000 ? QString()
                                     : QStringLiteral("%1").arg(sum, 4, 16, QLatin1Char('0')).toUpper());
}

} // namespace burnlink
