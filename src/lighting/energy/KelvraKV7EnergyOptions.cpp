/*
 * Extends the KV6 energy page with plans, balancing factors, a full-brightness test and the PWM
 * frequency, most of them depending on the firmware. Plans only fill the four fields of the base
 * page. The factors are a block of bytes held in m_factors beside the copy last read or written,
 * and the difference between the two decides whether they are saved. The test is driven by the
 * base page's live turns through idleTestStep(), and EndModes() takes the light out of it.
 */
#include "lighting/energy/KelvraKV7EnergyOptions.h"

#include "editors/lighting/SetPowerBalancingFactors.h"
#include "lighting/energy/KelvraEnergyNumbers.h"
#include "model/QorDevice.h"
#include "widgets/CGridListCtrlEx.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace n = kelvra::energy;

namespace {

// Reading in turns is what makes the base page call idleTestStep() at all.
constexpr KelvraEnergyVariant kKV7{.fanLow = 30, .signedLive = true, .liveInTurns = true};
constexpr int kFactorMinimum = 5;
constexpr int kColumnFactor = 1;

// The PWM frequency: at or above 40000 the standard mode, below it the mode for photos and video.
form::Codec pwmCodec(const std::function<int()>& firmware)
{
    form::Codec c;
    // Either generation of values is understood: 40000 and 65535 show as standard, 255 and 127 as
    // photo.
    c.show = [](double v) { return QVariant(v >= 40000 ? 0 : 1); };
    // The firmware is asked when a value is taken, not when the codec is built in the constructor.
    // Standard gives 40000 on firmware 110 and 65535 on 109. An id other than the two buttons'
    // gives no value.
    c.take = [firmware](const QVariant& id) -> std::optional<double> {
        const bool wide = firmware() >= n::kPwmWideSince;
        switch (id.toInt()) {
        case 0:
            return wide ? 40000 : 65535;
        case 1:
            return wide ? 255 : 127;
        default:
            return std::nullopt;
        }
    };
    return c;
}

// The leading decimal number of a text, truncated; no number is 0.
int leadingNumber(const QString& text)
{
    // "85,7 %" is cut to "85,7", read as 85.7 and returned as 85. "1.2.3" counts as 1.2 and gives
    // 1. A text such as "abc" leaves nothing to convert and gives 0, which onFactorEdited() then
    // raises to its minimum.
    const QString t = text.trimmed();
    qsizetype end = 0;
    if (end < t.size() && (t[end] == u'-' || t[end] == u'+'))
        ++end;
    while (end < t.size() && (t[end].isDigit() || t[end] == u'.' || t[end] == u','))
        ++end;
    QString number = t.left(end);
    number.replace(u',', u'.');
    bool ok = false;
    // A second separator ends the number.
    const qsizetype second = number.indexOf(u'.', number.indexOf(u'.') + 1);
    if (second > 0)
        number.truncate(second);
    const double v = number.toDouble(&ok);
    // The limit keeps the value within the range of int, as converting a larger double would be
    // undefined.
    return ok ? static_cast<int>(std::clamp(v, -1e6, 1e6)) : 0;
}

// The id is what the bindings of the two groups work with, so it must match the device's bit or
// the codec's cases. The group does not own the button; the layout's widget does.
QRadioButton* addRadio(QButtonGroup* group, QVBoxLayout* layout, const QString& text, int id)
{
    auto* radio = new QRadioButton(text);
    group->addButton(radio, id);
    layout->addWidget(radio);
    return radio;
}

} // namespace

// The base constructor has already built and bound its three groups when this body runs, so the
// new ones are inserted around them.
CKelvraKV7EnergyOptions::CKelvraKV7EnergyOptions(QWidget* parent) : CKelvraKV6EnergyOptions(kKV7, parent)
{
    QVBoxLayout* page = pageLayout();

    auto* apply = new QGroupBox(tr("Einstellungen gelten"));
    auto* applyLayout = new QVBoxLayout(apply);
    m_applyTo = new QButtonGroup(this);
    m_applyButtons
        << addRadio(m_applyTo, applyLayout,
                    tr("Nur bei dieser Leuchte (evtl. vorhandene Slave-Leuchten müssen individuell "
                       "eingestellt werden)"),
                    0)
        << addRadio(m_applyTo, applyLayout,
                    tr("Auch bei allen Slave-Leuchten (nur wenn diese Leuchte Master ist, ab Firmware "
                       "1.09)"),
                    1);
    for (QWidget* w : m_applyButtons)
        w->setObjectName(QStringLiteral("applyTo%1").arg(m_applyButtons.indexOf(w)));
    page->insertWidget(0, apply);

    auto* plans = new QGroupBox(tr("Vordefinierte Energiepläne"));
    auto* plansLayout = new QVBoxLayout(plans);
    plansLayout->addWidget(new QLabel(tr("Setzt nachfolgende Einstellungen automatisch.")));
    auto* planRow = new QHBoxLayout;
    const std::pair<Plan, QString> planButtons[] = {{Plan::Extreme, tr("Extrem!\n (FW 1.14)")},
                                                    {Plan::Strong, tr("Hohe Leistung")},
                                                    {Plan::Balanced, tr("Ausge- glichen")},
                                                    {Plan::Quiet, tr("Sehr effizient + leise")}};
    for (const auto& [plan, text] : planButtons) {
        // A word split for two lines ("Ausge- glichen") breaks at its hyphen.
        auto* button = new QPushButton(QString(text).replace(QStringLiteral("- "), QStringLiteral("-\n")));
        button->setObjectName(QStringLiteral("plan%1").arg(static_cast<int>(plan)));
        // The plan is copied into the lambda, since the loop variable is gone by the time of the
        // click.
        connect(button, &QPushButton::clicked, this, [this, p = plan] { applyPlan(p); });
        planRow->addWidget(button);
        if (plan == Plan::Extreme)
            m_extreme = button;
    }
    planRow->addStretch();
    // The buttons share the height of the two-line one.
    for (int i = 0; i < planRow->count(); ++i) {
        // The stretch at the end of the row is an item without a widget.
        if (QWidget* w = planRow->itemAt(i)->widget())
            w->setMinimumHeight(m_extreme->sizeHint().height());
    }
    plansLayout->addLayout(planRow);
    page->insertWidget(1, plans);

    m_balancing = new QGroupBox(tr("Ambrivell"));
    m_balancing->setObjectName(QStringLiteral("balancingGroup"));
    auto* balancingLayout = new QVBoxLayout(m_balancing);
    balancingLayout->addWidget(new QLabel(tr("Faktoren")));
    m_factorList = new widgets::CGridListCtrlEx;
    m_factorList->setObjectName(QStringLiteral("factorList"));
    m_factorList->setGridLines(true);
    m_factorList->setStripes(true);
    m_factorList->setEmptyText(tr("In dieser Ansicht sind keine Einträge zu sehen."));
    m_factorList->addColumn({tr("LED-Farbkanal"), widgets::ColumnWidth::pixels(130)});
    m_factorList->addColumn({tr("PBF"), widgets::ColumnWidth::pixels(100), widgets::TextEditor{}});
    m_factorList->setMinimumHeight(220);
    balancingLayout->addWidget(m_factorList);
    auto* adjust = new QPushButton(tr("Einstellen ..."));
    adjust->setObjectName(QStringLiteral("adjustFactors"));
    balancingLayout->addWidget(adjust, 0, Qt::AlignLeft);
    connect(adjust, &QPushButton::clicked, this, &CKelvraKV7EnergyOptions::OnPowerBalancing);
    connect(m_factorList, &widgets::CGridListCtrlEx::cellEdited, this,
            &CKelvraKV7EnergyOptions::onFactorEdited);
    // The last item is the base page's stretch, so this lands just above it. The finished page
    // runs: scope, plans, power, temperature, fan, balancing, test, PWM.
    page->insertWidget(page->count() - 1, m_balancing);

    m_testGroup = new QGroupBox(tr("Testen"));
    m_testGroup->setObjectName(QStringLiteral("testGroup"));
    auto* testLayout = new QVBoxLayout(m_testGroup);
    m_test = new QCheckBox(tr("Alle Beleuchtungskanäle auf max. Helligkeit"));
    m_test->setObjectName(QStringLiteral("test"));
    testLayout->addWidget(m_test);
    testLayout->addWidget(new QLabel(tr("Speichern Sie vor dem Test Änderungen der Faktoren.")));
    page->insertWidget(page->count() - 1, m_testGroup);

    auto* pwm = new QGroupBox(tr("PWM-Frequenz"));
    auto* pwmLayout = new QVBoxLayout(pwm);
    m_pwm = new QButtonGroup(this);
    m_pwmButtons << addRadio(m_pwm, pwmLayout, tr("Standard Modus"), 0)
                 << addRadio(m_pwm, pwmLayout, tr("Foto/Video Modus"), 1);
    m_pwmButtons[0]->setObjectName(QStringLiteral("pwmStandard"));
    m_pwmButtons[1]->setObjectName(QStringLiteral("pwmPhoto"));
    for (const QString& text :
         {tr("Im Standard Modus arbeitet die Leuchte mit der höchsten Effizienz."),
          tr("Im Foto/Video Modus wird eine niedrigere PWM-Frequenz verwendet, so dass beim Fotografieren "
             "und Filmen keine Streifen entstehen."),
          tr("Die Einstellung wird mit den übrigen Änderungen gespeichert.")}) {
        auto* label = new QLabel(text);
        label->setWordWrap(true);
        pwmLayout->addWidget(label);
    }
    page->insertWidget(page->count() - 1, pwm);

    using namespace form;
    CFormBinding& f = form();
    // After the four settings, in this order.
    m_factorsChanged = f.newFlag();
    // The factors are a block and not a single control's value, so they take part in loading and
    // saving as a step with its own functions. The field is kept so that asksAboutFailure() can
    // recognise it.
    m_factorsField = &f.step([this] { return readFactors(); }, [this] { return writeFactors(); })
                          .flaggedBy(m_factorsChanged);
    // Both conditions come to the same, firmware 106 or later. Older lights are neither asked for
    // the parameter nor sent it.
    f.bind(m_pwm, form::device(n::kPwm), pwmCodec([this] { return firmware(); }))
        .readWhen([this] { return firmware() > n::kPwmSince - 1; })
        .writeWhen([this] { return firmware() >= n::kPwmSince; });
    f.bindWord(form::device(n::kApplyTo)).part(m_applyTo, 0, 1).when([this] {
        return firmware() >= n::kApplyToSince;
    });
}

// Firmware 114 is the first with 72. The base page uses this for the field's range and the extreme
// plan for its temperature, so the plan always fits the range.
double CKelvraKV7EnergyOptions::temperatureLimit() const
{
    return firmware() > n::kStrongAbove ? 72 : 65;
}

// Either maximum fits the unsigned byte in which a factor is kept: 107 allows 130, 108 allows 150.
int CKelvraKV7EnergyOptions::factorMaximum() const
{
    return firmware() < n::kWideFactorsSince ? 130 : 150;
}

// The smaller of the channel count and the number of bytes held, so a row is always a valid index
// into m_factors. Without a device, or before the factors are read, there are no rows.
int CKelvraKV7EnergyOptions::factorRows() const
{
    const CQorDevice* d = device();
    const int channels = d != nullptr ? d->capacity.illuminationChannels : 0;
    return std::max(0, std::min(channels, static_cast<int>(m_factors.size())));
}

// Type codes 114 to 117 are the lights for which ShowValues() hides the fan, balancing and test
// groups.
bool CKelvraKV7EnergyOptions::isTorsel() const
{
    const CQorDevice* d = device();
    return d != nullptr && d->typeCode >= 114 && d->typeCode <= 117;
}

void CKelvraKV7EnergyOptions::OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex,
                                              const QString& title)
{
    CKelvraKV6EnergyOptions::OnInitialUpdate(document, pageKey, subIndex, title);
    // Called even when nothing could be read; the list is then simply empty.
    FillFactorList();
    ShowValues();
}

devlink::BusCode CKelvraKV7EnergyOptions::readFactors()
{
    // Cleared first, so that a failed read does not leave the factors of an earlier one behind.
    m_factors.clear();
    CQorDevice* d = device();
    if (d == nullptr)
        return devlink::BusCode::NoLink;
    const auto answer = d->readBytes(form::device(n::kFactors));
    if (!answer)
        return answer.code;
    const int channels = d->capacity.illuminationChannels;
    // Bytes beyond the light's channels are dropped: an answer of 16 bytes for 8 channels leaves
    // 8. The copy made next is what later edits are compared with.
    m_factors = answer.value.left(std::max(0, channels));
    m_factorsRead = m_factors;
    FillFactorList();
    return devlink::BusCode::Ok;
}

devlink::BusCode CKelvraKV7EnergyOptions::writeFactors()
{
    CQorDevice* d = device();
    if (d == nullptr)
        return devlink::BusCode::NoLink;
    const devlink::BusCode code = d->writeBytes(form::device(n::kFactors), m_factors);
    // Only a successful write moves the comparison copy. After a failure the factors still differ
    // from it, and the change is not lost.
    if (code == devlink::BusCode::Ok)
        m_factorsRead = m_factors;
    return code;
}

// Changing a factor from 100 to 80 sets the flag, and changing it back to 100 clears it again.
void CKelvraKV7EnergyOptions::factorsChanged()
{
    // Written, and the page modified, while a factor differs from what was read.
    form().setFlag(m_factorsChanged, m_factors != m_factorsRead);
    ownControlChanged();
}

bool CKelvraKV7EnergyOptions::asksAboutFailure(const form::Field* failed) const
{
    // A refused block of factors ends the save after the device's own report.
    return failed != m_factorsField;
}

void CKelvraKV7EnergyOptions::FillFactorList()
{
    // Keeps signals raised by the filling from reaching onFactorEdited(), which itself ends by
    // calling this method.
    QSignalBlocker quiet(m_factorList);
    const int rows = factorRows();
    // Rows are kept while their number fits, so that an edit in progress keeps its cell.
    if (m_factorList->rowCount() != rows) {
        m_factorList->removeAllRows();
        const CQorDevice* d = device();
        for (int i = 0; i < rows; ++i)
            m_factorList->appendRow(d->GetChannelColourName(i), i);
    }
    // The pointer may be null, but factorRows() is 0 then and the loop does not run.
    const CQorDevice* d = device();
    for (int i = 0; i < rows; ++i) {
        // Where char is signed, a stored 150 would read as -106 without this cast.
        const int factor = static_cast<std::uint8_t>(m_factors.at(i));
        m_factorList->setCell(i, 0, d->GetChannelColourName(i), i);
        m_factorList->setCell(i, kColumnFactor, QString::number(factor) + QStringLiteral("%"), factor);
    }
}

// Typing "200%" stores 150, or 130 before firmware 108, and a text without a number stores the
// minimum of 5. An emptied cell changes nothing and gets its old factor back from the refill.
void CKelvraKV7EnergyOptions::onFactorEdited(int row, int column)
{
    if (column == kColumnFactor && row >= 0 && row < factorRows()) {
        const QString text = m_factorList->cellText(row, column);
        if (!text.isEmpty()) {
            const int factor = std::clamp(leadingNumber(text), kFactorMinimum, factorMaximum());
            m_factors[row] = static_cast<char>(factor);
            factorsChanged();
        }
    }
    // The row shows the stored factor, never the typed text.
    FillFactorList();
}

void CKelvraKV7EnergyOptions::OnPowerBalancing()
{
    const CQorDevice* d = device();
    if (d == nullptr)
        return;
    const int rows = factorRows();
    std::vector<PowerFactorEntry> entries;
    // The dialog has a fixed number of sliders. Channels beyond it are not offered and keep their
    // factors.
    for (int i = 0; i < std::min(rows, static_cast<int>(CSetPowerBalancingFactors::kSliders)); ++i)
        entries.push_back({static_cast<std::uint8_t>(m_factors.at(i)), kFactorMinimum, factorMaximum(),
                           d->GetChannelColourName(i)});
    CSetPowerBalancingFactors dialog(entries, static_cast<int>(entries.size()), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The dialog works with the entries and not with m_factors, so cancelling leaves the factors
    // as they were.
    for (std::size_t i = 0; i < entries.size(); ++i)
        m_factors[static_cast<int>(i)] = static_cast<char>(entries[i].factor);
    factorsChanged();
    FillFactorList();
}

// Fills the four fields and writes nothing to the light. The values are mode, output, temperature
// and fan: "Strong" gives 1, 100, 67, 90 from firmware 114 and 1, 100, 65, 100 before, because 65
// is the highest temperature the older range allows. The fan speed of 40 in the quiet plan needs
// this page's lower limit of 30; the KV6 limit of 60 would not admit it.
void CKelvraKV7EnergyOptions::applyPlan(Plan plan)
{
    const bool strong = firmware() > n::kStrongAbove;
    switch (plan) {
    case Plan::Strong:
        CKelvraKV6EnergyOptions::applyPlan(1, 100, strong ? 67 : 65, strong ? 90 : 100);
        break;
    case Plan::Balanced:
        CKelvraKV6EnergyOptions::applyPlan(0, 80, 62, strong ? 60 : 70);
        break;
    case Plan::Quiet:
        CKelvraKV6EnergyOptions::applyPlan(0, 60, 58, strong ? 40 : 50);
        break;
    case Plan::Extreme:
        CKelvraKV6EnergyOptions::applyPlan(1, 100, static_cast<int>(temperatureLimit()), 100);
        break;
    }
}

// Without a device the firmware counts as 0, so the PWM, scope and extreme-plan buttons are all
// disabled.
void CKelvraKV7EnergyOptions::ShowValues()
{
    CKelvraKV6EnergyOptions::ShowValues();
    for (QWidget* w : m_pwmButtons)
        w->setEnabled(firmware() >= n::kPwmSince);
    for (QWidget* w : m_applyButtons)
        w->setEnabled(firmware() >= n::kApplyToSince);
    const bool torsel = isTorsel();
    fanGroup()->setVisible(!torsel);
    m_balancing->setVisible(!torsel);
    m_testGroup->setVisible(!torsel);
    m_extreme->setEnabled(firmware() > n::kStrongAbove);
}

// Runs in one of eleven live turns, so ticking or clearing the box takes effect with a delay.
// m_inTestMode records that this page has switched the light over, m_testOn that full brightness
// has been set as well. SetOperatingMode() and SetLightValuesManual() report success as 0.
void CKelvraKV7EnergyOptions::idleTestStep()
{
    CQorDevice* d = device();
    if (d == nullptr)
        return;
    if (!m_test->isChecked()) {
        // Only a light this page put into the test goes back to its program.
        if (m_inTestMode && d->SetOperatingMode(n::kNormalMode) == 0) {
            m_inTestMode = false;
            m_testOn = false;
        }
        return;
    }
    // The mode is set again in each test turn, the light values only until they have been accepted
    // once.
    if (d->SetOperatingMode(n::kTestMode) != 0)
        return;
    m_inTestMode = true;
    if (m_testOn)
        return;
    // One value of 100 for each channel. If setting them fails, m_testOn stays false and the next
    // turn tries again.
    const std::vector<double> full(static_cast<std::size_t>(std::max(0, d->capacity.illuminationChannels)),
                                   100.0);
    if (d->SetLightValuesManual(full) == 0)
        m_testOn = true;
}

// Ends the test at once, without waiting for a live turn, and only if this page started it. The
// flags are cleared only when the light accepts the change, so a later call can try again.
void CKelvraKV7EnergyOptions::EndModes()
{
    CQorDevice* d = device();
    if (d == nullptr || d->bus() == nullptr || !m_inTestMode)
        return;
    if (d->SetOperatingMode(n::kNormalMode) == 0) {
        m_inTestMode = false;
        m_testOn = false;
    }
}
