/*
 * Shows one vertical slider per channel and lets the user change the channels' power factors. The
 * constructor copies each entry's factor into its slider, the sliders hold the changes while the
 * dialog is open, and store writes them back to the caller's vector. That vector is held by
 * reference, so it must outlive the dialog and must not shrink in the meantime. The number of
 * active sliders is fixed once and bounds every access to the entries.
 */
#include "editors/lighting/SetPowerBalancingFactors.h"

#include "widgets/controls/CMySliderCtrl.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Serves both as the reset value and as the mark at which a slider changes colour, so changing it
// moves both.
constexpr int kDefault = 100;
const QColor kAbove100(240, 191, 23);

QString percent(int value)
{
    return QString::number(value) + QStringLiteral("%");
}

} // namespace

// The active count is held to the sliders and to the entries there are: 12 asked for with 8
// entries gives 8, and a negative count gives 0. Without this, the loops would read past the
// vector.
CSetPowerBalancingFactors::CSetPowerBalancingFactors(std::vector<PowerFactorEntry>& entries, int active,
                                                     QWidget* parent)
    : CEditorDialog(parent, tr("Ambrivell")), m_entries(entries),
      m_active(std::clamp(active, 0, std::min(kSliders, static_cast<int>(entries.size()))))
{
    QVBoxLayout* content = contentLayout();
    for (const QString& text :
         {tr("Die Leistung der Leuchte wird auf die Farbkanäle verteilt."),
          tr("In der Grundeinstellung erhält jeder Kanal 100 %."),
          tr("Für die maximale Leistung sollte der Durchschnitt aller Faktoren etwa 100 % betragen."),
          tr("Eine Überlastung der Leuchte ist nicht möglich.")}) {
        auto* label = new QLabel(text);
        label->setWordWrap(true);
        content->addWidget(label);
    }
    auto* grid = new QGridLayout;
    for (int i = 0; i < kSliders; ++i) {
        auto* slider = new widgets::CMySliderCtrl(Qt::Vertical);
        slider->setObjectName(QStringLiteral("factor%1").arg(i + 1));
        slider->setMinimumHeight(160);
        auto* value = new QLabel;
        value->setAlignment(Qt::AlignCenter);
        // Room for the widest text expected, so that the columns do not shift when a value goes
        // from 5% to 150%.
        value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("150%")) + 6);
        auto* name = new QLabel;
        name->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        name->setWordWrap(true);
        if (i < m_active) {
            const PowerFactorEntry& e = m_entries[i];
            // Bounds given in the wrong order are swapped, since a slider needs its minimum first:
            // 150 and 5 become 5 to 150.
            slider->setRange(std::min(e.minimum, e.maximum), std::max(e.minimum, e.maximum));
            slider->setInverted(true);
            slider->setPageStep(10);
            slider->setLogicalValue(e.factor);
            slider->setSplit(true, kDefault);
            slider->setSecondColour(kAbove100);
            // Read back from the slider rather than from the entry, so the label shows the value
            // the slider really took.
            value->setText(percent(slider->logicalValue()));
            name->setText(e.colourName);
            // The label is the receiver, so the connection ends with it and the captured pointer
            // is not used after that.
            connect(slider, &widgets::CMySliderCtrl::positionMoved, value,
                    [value](int v) { value->setText(percent(v)); });
        } else {
            // Places without a channel keep a disabled slider at 100 and empty labels, so the grid
            // always has the same width.
            slider->setRange(0, 100);
            slider->setValue(100);
            slider->setEnabled(false);
        }
        m_sliders[i] = slider;
        m_percent[i] = value;
        grid->addWidget(value, 0, i, Qt::AlignHCenter);
        grid->addWidget(slider, 1, i, Qt::AlignHCenter);
        grid->addWidget(name, 2, i);
    }
    content->addLayout(grid);

    buttons()->button(QDialogButtonBox::Ok)->setText(tr("&Übernehmen"));
    buttons()->button(QDialogButtonBox::Cancel)->setText(tr("&Abbrechen"));
    QPushButton* defaults = buttons()->addButton(tr("Grundeinstellung"), QDialogButtonBox::ResetRole);
    defaults->setObjectName(QStringLiteral("defaults"));
    connect(defaults, &QPushButton::clicked, this, &CSetPowerBalancingFactors::setDefaults);
}

// Changes only the controls; the entries keep their factors until store runs, so a reset can still
// be cancelled.
void CSetPowerBalancingFactors::setDefaults()
{
    for (int i = 0; i < m_active; ++i) {
        m_sliders[i]->setLogicalValue(kDefault);
        // The label takes the slider's value and not the default, so the two agree even where a
        // channel's range leaves out 100.
        m_percent[i]->setText(percent(m_sliders[i]->logicalValue()));
    }
}

// Only the factor is written; limits, names and the entries past the active ones stay as they are.
void CSetPowerBalancingFactors::store()
{
    for (int i = 0; i < m_active; ++i)
        m_entries[i].factor = m_sliders[i]->logicalValue();
}
