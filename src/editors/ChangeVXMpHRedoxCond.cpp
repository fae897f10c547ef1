/*
 * Offers the four input pairs as radio buttons and turns the chosen one back into a card code. A
 * button's id is its index in kCardCodes, so the texts must keep that order.
 */
#include "editors/ChangeVXMpHRedoxCond.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

CChangeVXMpHRedoxCond::CChangeVXMpHRedoxCond(QWidget* parent, std::uint8_t& cardCode, int entry)
    : CEditorDialog(parent, tr("VXM-pH/Redox-Cond: Karteneingänge einstellen")), m_cardCode(cardCode)
{
    // A known code overrides the caller's entry: 24 opens at entry 2.
    for (int i = 0; i < 4; ++i) {
        if (kCardCodes[i] == cardCode)
            entry = i;
    }
    // Keeps the button lookup below valid, since only ids 0 to 3 exist.
    if (entry < 0 || entry > 3)
        entry = 0;
    m_choice = new QButtonGroup(this);
    // "&&" shows one "&"; a single one would make the next letter a shortcut.
    const QString texts[] = {
        tr("COND F && PH: Leitwert Frischwasser + pH-Wert"),
        tr("COND S && PH: Leitwert Seewasser + pH-Wert"),
        tr("COND F && REDOX: Leitwert Frischwasser + Redox"),
        tr("COND S && REDOX: Leitwert Seewasser + Redox"),
    };
    for (int i = 0; i < 4; ++i) {
        auto* radio = new QRadioButton(texts[i], this);
        m_choice->addButton(radio, i);
        contentLayout()->addWidget(radio);
    }
    m_choice->button(entry)->setChecked(true);
}

int CChangeVXMpHRedoxCond::ChosenEntry() const
{
    return m_choice->checkedId();
}

void CChangeVXMpHRedoxCond::store()
{
    const int entry = ChosenEntry();
    // checkedId() is -1 when nothing is checked; the caller's byte then stays as it was.
    if (entry >= 0 && entry < 4)
        m_cardCode = kCardCodes[entry];
}
