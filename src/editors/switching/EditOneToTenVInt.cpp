/*
 * Edits the function, the description and the two signal voltages of one interface. The
 * constructor fills the widgets from the caller's record, and store writes them back to it through
 * the reference. The two combo boxes are handed to m_chooser, which store asks for the type and
 * index. Voltages are text with three decimals; store parses and clamps them instead of refusing
 * bad input, so this class needs no validate step.
 */
#include "editors/switching/EditOneToTenVInt.h"

#include "editors/switching/FunctionChooser.h"
#include "editors/switching/OutputFunctionNames.h"
#include "editors/switching/SwitchFunctionWord.h"
#include "widgets/CEditEx.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

// The two ranges do not overlap, so after clamping U max is at least 0.5 V above U min, whatever
// was typed.
constexpr double kUMinLow = 0;
constexpr double kUMinHigh = 4;
constexpr double kUMaxLow = 4.5;
constexpr double kUMaxHigh = 10;
// The device keeps the voltages in millivolts: an interface opened and
// confirmed keeps them to the last millivolt, and a typed millivolt is taken.
constexpr int kDecimals = 3;

// Tries the user's locale first and the C locale second, so on a German system "2,5" and "2.5"
// both give 2.5. Text that neither can read, as well as "nan" and "inf", gives the fallback.
double volts(const QLineEdit* edit, double fallback)
{
    bool ok = false;
    double v = QLocale().toDouble(edit->text().trimmed(), &ok);
    if (!ok)
        v = QLocale::c().toDouble(edit->text().trimmed(), &ok);
    return ok && std::isfinite(v) ? v : fallback;
}

QLineEdit* voltageRow(QWidget* parent, QFormLayout* form, const QString& label, double value,
                      const char* name)
{
    auto* edit = new widgets::CEditEx(parent);
    edit->setObjectName(QLatin1String(name));
    // Uses the same locale that volts() tries first, so an untouched field reads back as shown:
    // 1.5 appears as "1,500" on a German system.
    edit->setText(QLocale().toString(value, 'f', kDecimals));
    edit->setMaximumWidth(80);
    auto* row = new QHBoxLayout;
    row->addWidget(edit);
    row->addWidget(new QLabel(QStringLiteral("V"), parent));
    row->addStretch();
    form->addRow(label, row);
    return edit;
}

} // namespace

// The interface is counted from 0, the number in the title from 1.
CEditOneToTenVInt::CEditOneToTenVInt(QWidget* parent, COneToTenVInterfacePara& record, int interface,
                                     const CQorDevice& device)
    : CEditorDialog(parent, switching::withTrailingNumber(tr("1-10V-Schnittstelle"), interface + 1)),
      m_record(record)
{
    auto* group = new QGroupBox(tr("Funktion"), this);
    auto* row = new QHBoxLayout(group);
    m_functions = new QComboBox(group);
    m_functions->setObjectName(QStringLiteral("function"));
    m_functions->setMinimumContentsLength(20);
    m_second = new QComboBox(group);
    m_second->setObjectName(QStringLiteral("instance"));
    m_second->setMinimumContentsLength(12);
    row->addWidget(m_functions, 2);
    row->addWidget(m_second, 1);
    contentLayout()->addWidget(group);
    // The chooser works on both combo boxes, so they have to exist before this call. The record's
    // function word is split into type and index to give the starting choice.
    m_chooser = new switching::CFunctionChooser(switching::ChooserUse::OneToTen, device, m_functions,
                                                m_second, switching::functionType(record.function),
                                                switching::functionIndex(record.function), this);

    auto* text = new QFormLayout;
    m_description = new widgets::CEditEx(this);
    m_description->setObjectName(QStringLiteral("description"));
    m_description->setText(record.description);
    text->addRow(tr("Beschreibung"), m_description);
    contentLayout()->addLayout(text);

    auto* signal = new QGroupBox(tr("Ausgangssignal"), this);
    auto* form = new QFormLayout(signal);
    m_uMin = voltageRow(signal, form, tr("U min."), record.uMin, "uMin");
    m_uMax = voltageRow(signal, form, tr("U max."), record.uMax, "uMax");
    // The limits are the ones store clamps to again, so the stored values stay in range whatever
    // text is left in the fields.
    holdWithin(m_uMin, kUMinLow, kUMinHigh, kDecimals);
    holdWithin(m_uMax, kUMaxLow, kUMaxHigh, kDecimals);
    contentLayout()->addWidget(signal);
    setMinimumWidth(440);
}

void CEditOneToTenVInt::store()
{
    // The record's old value is the fallback, so unreadable text keeps the voltage. The clamp
    // applies to that value too: an old U max of 4 V would be stored as 4.5 V.
    m_record.uMin = std::clamp(volts(m_uMin, m_record.uMin), kUMinLow, kUMinHigh);
    m_record.uMax = std::clamp(volts(m_uMax, m_record.uMax), kUMaxLow, kUMaxHigh);
    m_record.description = m_description->text();
    m_record.function = switching::withFunction(m_record.function, m_chooser->type(), m_chooser->index());
}
