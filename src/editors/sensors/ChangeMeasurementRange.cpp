/*
 * Offers four sensor kinds as radio buttons and writes the chosen one to the caller's variable.
 * One index ties the parts together: entry i has names[i], bit i of the mask and kKinds[i], so
 * these must keep the same order. The variable is held by reference from construction until store
 * writes it and must outlive the dialog.
 */
#include "editors/sensors/ChangeMeasurementRange.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace {

// Entry i writes this sensor kind.
constexpr int kKinds[] = {4, 5, 2, 3};

} // namespace

CChangeMeasurementRange::CChangeMeasurementRange(QWidget* parent, std::uint8_t mask, int& kind)
    : CEditorDialog(parent, tr("Messbereich für Sensoreingang einstellen")), m_kind(kind)
{
    const QString names[] = {tr("Leitwert Frischwasser"), tr("Leitwert Seewasser"), tr("pH-Wert"),
                             tr("Redox")};
    // A kind missing from the table leaves entry 0 selected. Kind 2 is found at index 2, the pH
    // entry.
    int selected = 0;
    for (int i = 0; i < 4; ++i) {
        if (kKinds[i] == kind)
            selected = i;
    }
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        auto* radio = new QRadioButton(names[i], this);
        // With mask 5 (binary 0101) entries 0 and 2 can be clicked and 1 and 3 are grey. The entry
        // of the current kind is checked even when it is grey.
        radio->setEnabled((mask >> i) & 1U);
        radio->setChecked(i == selected);
        group->addButton(radio, i);
        contentLayout()->addWidget(radio);
        m_entries[static_cast<std::size_t>(i)] = radio;
    }
    auto* warning = new QHBoxLayout;
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    warning->addWidget(icon, 0, Qt::AlignTop);
    auto* text =
        new QLabel(tr("Wenn Sie den Messbereich ändern, werden alle aktuellen Einstellungen für diesen "
                      "Sensoreingang verworfen, außerdem wird die Verbindung nach dem Speichern getrennt, "
                      "damit die Änderungen wirksam werden."),
                   this);
    text->setWordWrap(true);
    warning->addWidget(text, 1);
    contentLayout()->addLayout(warning);
    auto* note =
        new QLabel(tr("Ausgegraute Sensortypen können nicht ausgewählt werden, da dieser Sensoreingang "
                      "diese Typen nicht unterstützt."),
                   this);
    note->setWordWrap(true);
    contentLayout()->addWidget(note);
    setMinimumWidth(520);

    QPushButton* ok = buttons()->button(QDialogButtonBox::Ok);
    // OK starts disabled because confirming discards the input's settings; the preselected entry
    // alone does not count as a choice.
    ok->setEnabled(false);
    // Any click on an entry, also on the one already chosen, allows OK.
    connect(group, &QButtonGroup::idClicked, ok, [ok] { ok->setEnabled(true); });
}

void CChangeMeasurementRange::store()
{
    for (int i = 0; i < 4; ++i) {
        if (m_entries[static_cast<std::size_t>(i)]->isChecked())
            m_kind = kKinds[i];
    }
}
