/*
 * Edits one logic gate on a private copy of its record. The constructor fills the widgets from the
 * copy, and a change of function redraws the input texts and the labels. The second row serves as
 * a second input, as a time or not at all, depending on the function. Inputs are chosen in a
 * nested CEditSPF, whose result goes into the copy at once. The caller's record is written only in
 * store(), so the copy has to be complete by then.
 */
#include "editors/switching/EditProgLogic.h"

#include "editors/switching/EditSPF.h"
#include "editors/switching/OutputFunctionNames.h"
#include "widgets/CEditEx.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <algorithm>
#include <cmath>

CEditProgLogic::CEditProgLogic(QWidget* parent, CProgLogicPara& record, const CQorDevice& device)
    : CEditorDialog(parent, tr("Programmierbare Logik")), m_record(record), m_copy(record), m_device(device)
{
    auto* grid = new QGridLayout;
    m_label1 = new QLabel(this);
    m_input1 = new widgets::CEditEx(this);
    m_input1->setObjectName(QStringLiteral("input1"));
    // Shows the chosen switch function as text only; the input itself changes through the button
    // beside it.
    m_input1->setEnabled(false);
    m_change1 = new QPushButton(tr("Ändern..."), this);
    m_change1->setObjectName(QStringLiteral("changeInput1"));
    m_label2 = new QLabel(this);
    m_input2 = new widgets::CEditEx(this);
    m_input2->setObjectName(QStringLiteral("input2"));
    m_seconds = new QLabel(tr("s"), this);
    m_change2 = new QPushButton(tr("Ändern..."), this);
    m_change2->setObjectName(QStringLiteral("changeInput2"));
    grid->addWidget(m_label1, 0, 0);
    grid->addWidget(m_input1, 0, 1);
    grid->addWidget(m_change1, 0, 3);
    grid->addWidget(m_label2, 1, 0);
    grid->addWidget(m_input2, 1, 1);
    grid->addWidget(m_seconds, 1, 2);
    grid->addWidget(m_change2, 1, 3);
    grid->addWidget(new QLabel(tr("Funktion"), this), 2, 0);
    m_function = new QComboBox(this);
    m_function->setObjectName(QStringLiteral("function"));
    // The row number is the function number, which store() relies on when it writes currentIndex()
    // back. Rows must therefore stay in order and without gaps.
    for (int f = 0; f <= 12; ++f)
        m_function->addItem(switching::GetProgLogicFunctionText(f));
    grid->addWidget(m_function, 2, 1);
    grid->setColumnStretch(1, 1);
    contentLayout()->addLayout(grid);

    auto* texts = new QGroupBox(tr("Beschreibung"), this);
    auto* form = new QFormLayout(texts);
    m_description = new widgets::CEditEx(texts);
    m_description->setObjectName(QStringLiteral("description"));
    m_description->setText(record.description);
    form->addRow(tr("in Nerevo"), m_description);
    auto* deviceText = new widgets::CEditEx(texts);
    deviceText->setEnabled(false);
    form->addRow(tr("in Vantorix"), deviceText);
    contentLayout()->addWidget(texts);
    setMinimumWidth(480);

    // A function number above 12 has no row, so nothing is selected and store() leaves the number
    // alone. The two updates are called by hand because the first addItem() has already selected
    // row 0: setting index 0 again would emit no signal, and the signal is connected only
    // afterwards.
    const int function = m_copy.logicFunction();
    m_function->setCurrentIndex(function <= 12 ? function : -1);
    UpdateInputTexts();
    UpdateLabels();
    connect(m_function, &QComboBox::currentIndexChanged, this, &CEditProgLogic::OnFunctionChanged);
    connect(m_change1, &QPushButton::clicked, this, [this] { OnChangeInput(1); });
    connect(m_change2, &QPushButton::clicked, this, [this] { OnChangeInput(2); });
}

void CEditProgLogic::UpdateInputTexts()
{
    // Both texts come from m_copy, not from the caller's record, so they show choices that are not
    // stored yet. Bit 0x40 of the function byte inverts input 1 and bit 0x80 input 2.
    m_input1->setText(switching::GetOutputFunctionText(m_copy.input1.type, m_copy.input1.index,
                                                       (m_copy.function & 0x40) != 0, m_device));
    const int function = m_function->currentIndex();
    if (CProgLogicPara::takesTime(function))
        m_input2->setText(QString::number(m_copy.time));
    else
        m_input2->setText(switching::GetOutputFunctionText(m_copy.input2.type, m_copy.input2.index,
                                                           (m_copy.function & 0x80) != 0, m_device));
}

// Arranges the second row in one of three ways: an editable time, nothing for function 4, or a
// read-only second input with its button. Each branch sets the visibility of m_change2, m_input2
// and m_seconds, because it must undo whatever the previous function left behind.
void CEditProgLogic::UpdateLabels()
{
    const int function = m_function->currentIndex();
    if (CProgLogicPara::takesTime(function)) {
        m_change2->hide();
        m_label1->setText(tr("Eingang"));
        m_label2->setText(tr("Zeit"));
        m_input2->setEnabled(true);
        m_input2->show();
        m_seconds->show();
    } else if (function == 4) {
        m_seconds->hide();
        m_label1->setText(tr("Eingang"));
        m_label2->setText(QString());
        m_change2->hide();
        m_input2->hide();
    } else {
        m_seconds->hide();
        m_input2->setEnabled(false);
        m_input2->show();
        m_change2->show();
        if (function == 11) {
            m_label1->setText(tr("Setzen"));
            m_label2->setText(tr("Rücksetzen"));
        } else {
            m_label1->setText(switching::withTrailingNumber(tr("Eingang"), 1));
            m_label2->setText(switching::withTrailingNumber(tr("Eingang"), 2));
        }
    }
}

void CEditProgLogic::OnFunctionChanged()
{
    // A time typed for the old function is not taken over.
    UpdateInputTexts();
    UpdateLabels();
}

// Lends the input to the switch channel editor as a function word and unpacks the answer. Type
// goes into bits 0 to 4, index into bits 5 to 9 and invert into bit 15: type 2, index 3, inverted
// gives 2 + 96 + 0x8000 = 0x8062. The invert flag lives in the gate's function byte, not in the
// input, so it is moved separately. Unless the editor is accepted, m_copy stays untouched.
void CEditProgLogic::OnChangeInput(int input)
{
    CProgLogicInput& in = input == 1 ? m_copy.input1 : m_copy.input2;
    const std::uint8_t invertBit = input == 1 ? 0x40 : 0x80;
    CSPFPara record;
    record.function = static_cast<std::uint16_t>((in.type & 0x1F) | ((in.index & 0x1F) << 5) |
                                                 ((m_copy.function & invertBit) ? 0x8000 : 0));
    CEditSPF editor(this, record, CEditSPF::kLogicInput, m_device);
    if (editor.exec() != QDialog::Accepted)
        return;
    in.type = static_cast<std::uint8_t>(record.function & 0x1F);
    in.index = static_cast<std::uint8_t>((record.function >> 5) & 0x1F);
    if (record.function & 0x8000)
        m_copy.function |= invertBit;
    else
        m_copy.function &= static_cast<std::uint8_t>(~invertBit);
    UpdateInputTexts();
}

void CEditProgLogic::store()
{
    const int function = m_function->currentIndex();
    // The two top bits are the invert flags set by OnChangeInput() and must survive: 0x45 with
    // function 4 chosen becomes 0x44. With no row selected the whole byte is kept.
    if (function >= 0)
        m_copy.function = static_cast<std::uint8_t>((m_copy.function & 0xC0) | (function & 0x3F));
    m_copy.description = m_description->text();
    if (CProgLogicPara::takesTime(function)) {
        bool ok = false;
        const double typed = QLocale().toDouble(m_input2->text().trimmed(), &ok);
        // Text that is no number keeps the time the gate has.
        const double seconds = ok && std::isfinite(typed) ? typed : m_copy.time;
        // Fractions are cut off and the result is held within 1 to kMaxTime before the cast, so it
        // fits 16 bits: 0.5 becomes 1, 90.7 becomes 90 and 40000 becomes 28800.
        m_copy.time = static_cast<std::uint16_t>(std::clamp<double>(std::trunc(seconds), 1, kMaxTime));
    }
    m_record = m_copy;
}
