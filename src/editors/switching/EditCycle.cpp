/*
 * Edits two ranges of waiting times, before switching on and before switching off, in four text
 * fields. validate checks them and store parses them again through the same helper, then writes
 * the caller's four variables. store dereferences the results unchecked, so it must follow a
 * validate that returned true. The Delete button calls neither and closes with kDelete.
 */
#include "editors/switching/EditCycle.h"

#include "platform/Prompt.h"
#include "widgets/CEditEx.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <optional>

namespace {

constexpr int kLowest = 1;
constexpr int kHighest = 65535;

// The one parse rule for validate and store, so the two cannot disagree. Empty text, "2.5", 0 and
// 65536 give nullopt; 1 and 65535 pass.
std::optional<int> secondsIn(const QLineEdit* edit)
{
    bool ok = false;
    const int v = edit->text().trimmed().toInt(&ok);
    return ok && v >= kLowest && v <= kHighest ? std::optional<int>(v) : std::nullopt;
}

} // namespace

CEditCycle::CEditCycle(QWidget* parent, int& onMinimum, int& onMaximum, int& offMinimum, int& offMaximum,
                       bool showDelete)
    : CEditorDialog(parent, tr("Zyklus")), m_onMinimum(onMinimum), m_onMaximum(onMaximum),
      m_offMinimum(offMinimum), m_offMaximum(offMaximum)
{
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Minimale Wartezeit"), this), 0, 1);
    grid->addWidget(new QLabel(tr("Maximale Wartezeit"), this), 0, 4);
    // Takes the member pointers by reference, so it both creates the fields and sets m_onMin and
    // its fellows. The name "on" gives the object names onMinimum and onMaximum.
    auto row = [this, grid](int r, const QString& label, QLineEdit*& min, QLineEdit*& max, int minValue,
                            int maxValue, const char* name) {
        grid->addWidget(new QLabel(label, this), r, 0);
        min = new widgets::CEditEx(this);
        max = new widgets::CEditEx(this);
        min->setObjectName(QStringLiteral("%1Minimum").arg(QLatin1String(name)));
        max->setObjectName(QStringLiteral("%1Maximum").arg(QLatin1String(name)));
        min->setText(QString::number(minValue));
        max->setText(QString::number(maxValue));
        grid->addWidget(min, r, 1);
        grid->addWidget(new QLabel(tr("s"), this), r, 2);
        grid->addWidget(new QLabel(tr("bis"), this), r, 3);
        grid->addWidget(max, r, 4);
        grid->addWidget(new QLabel(tr("s"), this), r, 5);
    };
    row(1, tr("Einschalten nach"), m_onMin, m_onMax, onMinimum, onMaximum, "on");
    row(2, tr("Ausschalten nach"), m_offMin, m_offMax, offMinimum, offMaximum, "off");
    contentLayout()->addLayout(grid);
    contentLayout()->addWidget(new QLabel(tr("(alle Zeiten zwischen 1 und 65535 Sekunden)"), this));
    m_delete = buttons()->addButton(tr("&Löschen"), QDialogButtonBox::DestructiveRole);
    m_delete->setVisible(showDelete);
    // kDelete is 3, distinct from QDialog's Rejected (0) and Accepted (1), so the caller can tell
    // a deletion from Cancel and OK.
    connect(m_delete, &QPushButton::clicked, this, [this] { done(kDelete); });
}

bool CEditCycle::validate()
{
    // Checked from the last field to the first. The first failure ends the loop, so several bad
    // fields still bring one message.
    for (QLineEdit* edit : {m_offMax, m_offMin, m_onMax, m_onMin}) {
        if (!secondsIn(edit)) {
            platform::Message m;
            m.text = tr("Bitte geben Sie eine ganze Zahl zwischen %1 und %2 ein.").arg(kLowest).arg(kHighest);
            m.icon = platform::Icon::Warning;
            platform::prompt().ask(m);
            edit->setFocus();
            edit->selectAll();
            return false;
        }
    }
    return true;
}

void CEditCycle::store()
{
    const int onMin = *secondsIn(m_onMin);
    const int offMin = *secondsIn(m_offMin);
    m_onMinimum = onMin;
    // A maximum below its minimum is raised to it rather than refused: 30 to 10 is stored as 30 to
    // 30. The off times are treated alike.
    m_onMaximum = std::max(*secondsIn(m_onMax), onMin);
    m_offMinimum = offMin;
    m_offMaximum = std::max(*secondsIn(m_offMax), offMin);
}
