/*
 * Asks for a new hour count and passes it on in two steps: validate parses and checks the text and
 * keeps the number in m_entered, and store copies m_entered to the caller's variable. store does
 * not parse again, so it needs a validate that returned true before it.
 */
#include "editors/sensors/SetOHM.h"

#include "link/util/MyString.h"
#include "platform/Prompt.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <cmath>

CSetOHM::CSetOHM(QWidget* parent, double& hours)
    : CEditorDialog(parent, tr("Betriebsstundenzähler setzen")), m_hours(hours)
{
    buttons()->button(QDialogButtonBox::Ok)->setText(tr("Jetzt &setzen"));
    contentLayout()->addWidget(new QLabel(tr("Bitte neuen Wert eingeben:"), this));
    auto* row = new QHBoxLayout;
    m_edit = new QLineEdit(this);
    // The hours as a typed number: two decimals at most, no group separators ("1235", "1234.57").
    m_edit->setText(devlink::FormatSignificant(std::round(hours * 100) / 100));
    m_edit->setObjectName(QStringLiteral("hours"));
    row->addWidget(m_edit);
    row->addWidget(new QLabel(tr("h"), this));
    contentLayout()->addLayout(row);
}

bool CSetOHM::validate()
{
    bool ok = false;
    double v = QLocale().toDouble(m_edit->text().trimmed(), &ok);
    if (!ok)
        v = QLocale::c().toDouble(m_edit->text().trimmed(), &ok);
    // isfinite catches "nan", for which both comparisons are false. The limit of 71582788 h is
    // 4294967280 minutes; one hour more would no longer fit 32 bits.
    if (!ok || !std::isfinite(v) || v < 0 || v > kMaximumHours) {
        platform::Message m;
        m.text = tr("Bitte geben Sie eine Zahl zwischen 0 und %1 ein.")
                     .arg(devlink::FormatNumber(kMaximumHours, 0, false));
        m.icon = platform::Icon::Warning;
        platform::prompt().ask(m);
        return false;
    }
    m_entered = v;
    return true;
}

void CSetOHM::store()
{
    m_hours = m_entered;
}
