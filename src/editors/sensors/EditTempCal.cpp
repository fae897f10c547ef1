/*
 * Edits two integer counts below three warning texts. The constructor fills the fields from the
 * caller's variables, validate checks the text, and store parses the same text again and writes it
 * through the references. store does not look at parse errors, so it relies on validate having
 * returned true. Both variables must outlive the dialog.
 */
#include "editors/sensors/EditTempCal.h"

#include "platform/Prompt.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <limits>

CEditTempCal::CEditTempCal(QWidget* parent, int& count1, int& count2)
    : CEditorDialog(parent, tr("Temperatur kalibrieren")), m_count1(count1), m_count2(count2)
{
    const QString texts[] = {
        tr("Hiermit können Sie die Kalibrierdaten für den Temperatureingang ändern. Falls es sich um den im "
           "Vantorix eingebauten Temperatursensoreingang handelt dann werden die werkseitigen Kalibrierdaten "
           "überschrieben!"),
        tr("Sie sollten die Kalibrierdaten des im Vantorix fest eingebauten Temperatureingangs nur "
           "überschreiben "
           "wenn eine neue Rückplatine eingebaut wurde oder nach einem Update von Vantorix Plus II (Plenor) "
           "auf "
           "Vantorix 3 (Plenor)!"),
        tr("Notieren Sie sich unbedingt die alten Kalibrierdaten um sie eventuell wieder herstellen zu "
           "können!")};
    for (const QString& t : texts) {
        auto* label = new QLabel(t, this);
        label->setWordWrap(true);
        contentLayout()->addWidget(label);
    }
    auto* grid = new QGridLayout;
    // QString::number writes plain digits without group separators, so an untouched count that is
    // not negative parses again in validate.
    m_edit1 = new QLineEdit(QString::number(count1), this);
    m_edit2 = new QLineEdit(QString::number(count2), this);
    grid->addWidget(new QLabel(tr("ADC1"), this), 0, 0);
    grid->addWidget(m_edit1, 0, 1);
    grid->addWidget(new QLabel(tr("ADC2"), this), 1, 0);
    grid->addWidget(m_edit2, 1, 1);
    grid->setColumnStretch(2, 1);
    contentLayout()->addLayout(grid);
    setMinimumWidth(520);
}

// Stops at the first bad field, so the user gets one message and finds that field focused with its
// text selected.
bool CEditTempCal::validate()
{
    // A count that is no positive whole number is refused; the text stays
    // for the user to mend.
    for (QLineEdit* e : {m_edit1, m_edit2}) {
        bool ok = false;
        const uint v = e->text().trimmed().toUInt(&ok);
        // toUInt reads up to 4294967295, but the targets are int: 2147483647 passes and 2147483648
        // is refused. Empty text and "-1" already fail to parse.
        if (!ok || v > static_cast<uint>(std::numeric_limits<int>::max())) {
            platform::tell(0, tr("Geben Sie eine positive ganze Zahl ein."), platform::Icon::Error);
            e->setFocus();
            e->selectAll();
            return false;
        }
    }
    return true;
}

void CEditTempCal::store()
{
    m_count1 = static_cast<int>(m_edit1->text().trimmed().toUInt());
    m_count2 = static_cast<int>(m_edit2->text().trimmed().toUInt());
}
