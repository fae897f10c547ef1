/*
 * Works out millilitres per pulse for a flow meter from its model and, in a bypass, from the share
 * of the flow that passes through it. Each change by the user leads to recalculate, which passes
 * the fields to calibrationFor and shows the result, or an empty field when there is none.
 * validate reads that shown text back, checks it and keeps it in m_value; store copies m_value to
 * the caller's variable. store therefore needs a successful validate before it, and the caller's
 * variable must outlive the dialog.
 */
#include "editors/sensors/CalcFlowCal.h"

#include "link/util/MyString.h"
#include "platform/Prompt.h"
#include "widgets/NumberText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {

// Millilitres per pulse of the three meters.
constexpr double kBase[] = {1.4, 6.22, 12.4};
// What the controller can hold: hundredths in a signed 16-bit word, limited to 100 mL.
constexpr double kMinimum = 0.1;
constexpr double kMaximum = 100;

} // namespace

CCalcFlowCal::CCalcFlowCal(QWidget* parent, double& result, int model, double share, bool bypass)
    : CEditorDialog(parent, tr("Kalibrierung Durchfluss-Sensor ermitteln")), m_target(result)
{
    buttons()->button(QDialogButtonBox::Ok)->setText(tr("&Übernehmen"));
    // One grid, so that the fields stand in one column below the model.
    auto* grid = new QGridLayout;
    m_model = new QComboBox(this);
    // The order must match kBase, because the index of the chosen entry picks the base value.
    m_model->addItems({QStringLiteral("2000l/h"), QStringLiteral("5000l/h"), QStringLiteral("9000l/h")});
    m_model->setCurrentIndex(std::clamp(model, 0, 2));
    grid->addWidget(new QLabel(tr("Durchfluss-Sensor Modell:"), this), 0, 0);
    grid->addWidget(m_model, 0, 1, 1, 3);
    m_bypass = new QCheckBox(tr("Durchfluss-Sensor wird im Bypass betrieben"), this);
    m_bypass->setChecked(bypass);
    grid->addWidget(m_bypass, 1, 0, 1, 4);
    m_share = new QLineEdit(devlink::FormatNumber(share, 0, false), this);
    m_share->setMaximumWidth(90);
    m_share->setEnabled(bypass);
    grid->addWidget(new QLabel(tr("Durch den Bypass fließen"), this), 2, 0);
    grid->addWidget(m_share, 2, 1);
    grid->addWidget(new QLabel(tr("% der gesamten Durchflussmenge"), this), 2, 2);
    m_result = new QLineEdit(this);
    m_result->setReadOnly(true);
    m_result->setMaximumWidth(90);
    grid->addWidget(new QLabel(tr("Ermittelter Kalibrierwert:"), this), 3, 0);
    grid->addWidget(m_result, 3, 1);
    grid->addWidget(new QLabel(tr("mL/Puls"), this), 3, 2);
    grid->setColumnStretch(3, 1);
    contentLayout()->addLayout(grid);

    connect(m_model, &QComboBox::currentIndexChanged, this, &CCalcFlowCal::recalculate);
    // clicked comes only from the user, not from setChecked, so setting the box by program neither
    // enables the share field nor recalculates.
    connect(m_bypass, &QCheckBox::clicked, this, [this] {
        m_share->setEnabled(m_bypass->isChecked());
        recalculate();
    });
    // setText does not emit textEdited, so correcting the text here does not call this handler
    // again. An entry of 150 becomes 100 at once.
    connect(m_share, &QLineEdit::textEdited, this, [this] {
        const auto typed = widgets::readLeadingNumber(m_share->text());
        if (typed && (*typed < 0 || *typed > 100))
            m_share->setText(devlink::FormatNumber(std::clamp(*typed, 0.0, 100.0), 0, false));
        recalculate();
    });
    // The fields were filled before the signals were connected, so the first result has to be
    // calculated here.
    recalculate();
}

// A meter that sees only part of the flow stands for more liquid per pulse: model 1 with a share
// of 50 gives 6.22 / 0.5 = 12.44. Without a bypass the share is ignored, even if it is 0.
std::optional<double> CCalcFlowCal::calibrationFor(int model, bool bypass, double share)
{
    double value = kBase[std::clamp(model, 0, 2)];
    if (bypass) {
        if (share <= 0)
            return std::nullopt;
        value /= share / 100;
    }
    return value;
}

// Text without a readable number counts as 0, which in a bypass leaves the result empty.
double CCalcFlowCal::share() const
{
    const auto typed = widgets::readLeadingNumber(m_share->text());
    return std::clamp(typed ? *typed : 0.0, 0.0, 100.0);
}

void CCalcFlowCal::recalculate()
{
    const auto value = calibrationFor(m_model->currentIndex(), m_bypass->isChecked(), share());
    m_result->setText(value ? devlink::FormatNumber(*value, 2, false) : QString());
}

bool CCalcFlowCal::validate()
{
    // The shown value, with its two decimals, is what is taken.
    const auto shown = widgets::readLeadingNumber(m_result->text());
    // An empty result fails here, and so does a share that is too small: model 2 at 12 % gives
    // 103.33 and is refused, at 13 % it gives 95.38 and passes.
    if (!shown || *shown < kMinimum || *shown > kMaximum) {
        platform::Message m;
        m.text = tr("Der ermittelte Kalibrierwert muss zwischen 0,1 und 100 mL/Puls liegen.");
        m.icon = platform::Icon::Warning;
        platform::prompt().ask(m);
        return false;
    }
    m_value = *shown;
    return true;
}

void CCalcFlowCal::store()
{
    m_target = m_value;
}
