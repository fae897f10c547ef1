/*
 * Edits four energy settings through the form binding and shows two measured values beside them.
 * The binding carries the settings to and from the device, while GetConnectedDoc() fetches the
 * measured values whenever it is called on a visible, loaded page. The same class is the base of
 * the KV7 page, which passes its own KelvraEnergyVariant and fills in the virtual steps. Failed
 * transfers lead to the question whether to drop the link.
 */
#include "lighting/energy/KelvraKV6EnergyOptions.h"

#include "lighting/energy/KelvraEnergyNumbers.h"
#include "model/QorDevice.h"
#include "widgets/CEditEx.h"
#include "widgets/FormControls.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>

namespace n = kelvra::energy;

namespace {

constexpr KelvraEnergyVariant kKV6{.fanLow = 60, .signedLive = false, .liveInTurns = false};
// Turns 0 to 2 have work and 3 to 10 pass idle, so a value read in turns is refreshed once in
// eleven calls.
constexpr int kTurns = 11;

QLineEdit* numberEdit(const char* name, bool readOnly = false)
{
    QLineEdit* edit = readOnly ? new QLineEdit : new widgets::CEditEx;
    edit->setReadOnly(readOnly);
    edit->setMaximumWidth(70);
    edit->setObjectName(QLatin1String(name));
    return edit;
}

} // namespace

CKelvraKV6EnergyOptions::CKelvraKV6EnergyOptions(QWidget* parent) : CKelvraKV6EnergyOptions(kKV6, parent) {}

// The variant is kept by reference and has to outlive the page, which a constant at namespace
// scope does.
CKelvraKV6EnergyOptions::CKelvraKV6EnergyOptions(const KelvraEnergyVariant& variant, QWidget* parent)
    : CQorDeviceFormView(parent), m_variant(variant)
{
    buildControls();
    bindControls();
}

void CKelvraKV6EnergyOptions::buildControls()
{
    m_pageLayout = new QVBoxLayout(formWidget());

    auto* power = new QGroupBox(tr("Leistung"));
    auto* powerForm = new QFormLayout(power);
    powerForm->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    m_mode = new QComboBox;
    m_mode->setObjectName(QStringLiteral("mode"));
    m_mode->addItems({tr("High Efficiency"), tr("High Output"), tr("Alle LEDs aus")});
    powerForm->addRow(tr("Modus"), m_mode);
    m_maxOutput = numberEdit("maxOutput");
    powerForm->addRow(tr("Max. Ausgangsleistung"), widgets::withUnit(m_maxOutput, QStringLiteral("%")));
    m_pageLayout->addWidget(power);

    auto* heat = new QGroupBox(tr("Temperatur"));
    auto* heatForm = new QFormLayout(heat);
    heatForm->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    m_temperature = numberEdit("temperature", true);
    m_maxTemperature = numberEdit("maxTemperature");
    heatForm->addRow(tr("aktuell"), widgets::withUnit(m_temperature, QStringLiteral("°C")));
    heatForm->addRow(tr("Max. zulassen"), widgets::withUnit(m_maxTemperature, QStringLiteral("°C")));
    m_pageLayout->addWidget(heat);

    m_fanGroup = new QGroupBox(tr("Lüfter"));
    m_fanGroup->setObjectName(QStringLiteral("fanGroup"));
    auto* fanForm = new QFormLayout(m_fanGroup);
    fanForm->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    m_fan = numberEdit("fan", true);
    m_maxFan = numberEdit("maxFan");
    fanForm->addRow(tr("aktuell"), widgets::withUnit(m_fan, QStringLiteral("%")));
    fanForm->addRow(tr("Max. zulassen"), widgets::withUnit(m_maxFan, QStringLiteral("%")));
    m_pageLayout->addWidget(m_fanGroup);
    // The stretch stays the last item of the page. The KV7 page relies on that when it inserts its
    // groups just before the end.
    m_pageLayout->addStretch();
}

void CKelvraKV6EnergyOptions::bindControls()
{
    using namespace form;
    CFormBinding& f = form();
    m_modeField = &f.bind(m_mode, form::device(n::kMode));
    m_outputField = &f.bind(m_maxOutput, form::device(n::kMaxOutput), codec::Number(), 0).within(10, 100);
    // The upper limit of 65 is provisional. A virtual call from this constructor would not reach
    // the derived temperatureLimit(), so OnInitialUpdate() sets the real one.
    m_temperatureField =
        &f.bind(m_maxTemperature, form::device(n::kMaxTemperature), codec::Number(), 0).within(55, 65);
    m_fanField =
        &f.bind(m_maxFan, form::device(n::kMaxFan), codec::Number(), 0).within(m_variant.fanLow, 100);
}

// Without a device the answer is 0, which fails each "since" comparison and so keeps newer
// features off.
int CKelvraKV6EnergyOptions::firmware() const
{
    return device() != nullptr ? device()->firmware : 0;
}

void CKelvraKV6EnergyOptions::OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex,
                                              const QString& title)
{
    CQorDeviceFormView::OnInitialUpdate(document, pageKey, subIndex, title);
    // Now the device's firmware can decide the limit: a KV7 at 114 gets 55 to 72, one at 113 keeps
    // 55 to 65.
    m_temperatureField->within(55, temperatureLimit());
    ShowValues();
}

bool CKelvraKV6EnergyOptions::askAboutLink()
{
    return AskToDropLink();
}

bool CKelvraKV6EnergyOptions::UpdateFromDevice(bool full)
{
    // A light refresh of a page that is already loaded counts as done without any reading.
    if (!full && m_loaded)
        return true;
    if (CQorDeviceFormView::UpdateFromDevice(full))
        return true;
    askAboutLink();
    return false;
}

bool CKelvraKV6EnergyOptions::WriteToDevice()
{
    // A page that was never loaded leaves the answer to the base class, and no question about the
    // link follows.
    if (!m_loaded)
        return CQorDeviceFormView::WriteToDevice();
    if (CQorDeviceFormView::WriteToDevice())
        return true;
    if (asksAboutFailure(form().lastFailure()))
        askAboutLink();
    return false;
}

void CKelvraKV6EnergyOptions::applyPlan(int mode, int output, int temperature, int fan)
{
    {
        // The guard covers only this inner block, so it has ended when the fields are compared
        // with what was read.
        form::CFormBinding::Updating quiet(form());
        m_mode->setCurrentIndex(mode);
        m_maxOutput->setText(QString::number(output));
        m_maxTemperature->setText(QString::number(temperature));
        m_maxFan->setText(QString::number(fan));
    }
    // A plan that gives a field what was read is no change of it.
    for (form::Field* planned : {m_modeField, m_outputField, m_temperatureField, m_fanField})
        form().recheck(*planned);
    ownControlChanged();
}

// The caller has to make sure that there is a device. A raw temperature of 453 with divisor 10 is
// shown as 45.3 in the user's number format, while a divisor of 1 gives no decimals. A failed read
// keeps the old text.
bool CKelvraKV6EnergyOptions::readLive(int number, QLineEdit* edit, double divisor)
{
    CQorDevice* d = device();
    const auto value =
        m_variant.signedLive ? d->readSigned(form::device(number)) : d->readValue(form::device(number));
    if (!value)
        return false;
    edit->setText(QLocale().toString(value.value / divisor, 'f', divisor > 1 ? 1 : 0));
    return true;
}

CQorDeviceDoc* CKelvraKV6EnergyOptions::GetConnectedDoc()
{
    CQorDevice* d = device();
    // Nothing is polled while the question about the link is open, so one failure cannot stack up
    // further questions.
    if (isVisibleTab() && m_loaded && !isAskingAboutLink() && !isOrphaned() && d != nullptr &&
        d->bus() != nullptr) {
        bool ok = true;
        if (!m_variant.liveInTurns) {
            // When the temperature fails, the fan is not tried, and the user is asked once.
            ok = readLive(n::kTemperature, m_temperature, 10) && readLive(n::kFan, m_fan, 1);
        } else {
            const int turn = m_turn;
            // The turn moves on before the read, so a value that fails does not hold up the
            // others.
            m_turn = (m_turn + 1) % kTurns;
            if (turn == 0)
                ok = readLive(n::kTemperature, m_temperature, 10);
            else if (turn == 1)
                ok = readLive(n::kFan, m_fan, 1);
            else if (turn == 2)
                idleTestStep();
        }
        if (!ok)
            askAboutLink();
    }
    return CQorDeviceFormView::GetConnectedDoc();
}
