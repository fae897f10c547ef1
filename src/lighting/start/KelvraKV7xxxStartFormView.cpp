#include "lighting/start/KelvraKV7xxxStartFormView.h"

#include "lighting/start/KelvraStartNumbers.h"
#include "model/QorDevice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace n = kelvra::start;

namespace {

constexpr KelvraStartVariant kKV7{
    .readsLanguageAndDisplay = false,
    .keysNeedFirmware = false,
    .displayNeedsKeys = true,
    .displayTitle =
        QT_TRANSLATE_NOOP("CKelvraKV6xxxStartFormView", "Einstellungen nur für Geräte mit Display und Touch"),
    .offsetLabel = QT_TRANSLATE_NOOP("CKelvraKV6xxxStartFormView",
                                     "Zeitdifferenz zur Master-Leuchte (nur für Slave-Leuchten relevant)"),
};

constexpr int kNtp = 2;

// "NTP" is the list's second entry; the device knows it as 2, anything else is "keine".
form::Codec autoTimeCodec()
{
    form::Codec c;
    c.show = [](double v) { return QVariant(static_cast<int>(v) == kNtp ? 1 : 0); };
    c.take = [](const QVariant& index) -> std::optional<double> {
        if (index.toInt() < 0)
            return std::nullopt;
        return index.toInt() == 1 ? kNtp : 0;
    };
    return c;
}

} // namespace

CKelvraKV7xxxStartFormView::CKelvraKV7xxxStartFormView(QWidget* parent)
    : CKelvraKV6xxxStartFormView(kKV7, parent)
{
    auto* dimming = new QGroupBox(tr("Synchrones manuelles Dimmen aller Kanäle (ab Firmware 1.14)"));
    auto* dimmingLayout = new QVBoxLayout(dimming);
    m_dimming = new QSlider(Qt::Horizontal);
    m_dimming->setObjectName(QStringLiteral("syncDimming"));
    m_dimming->setRange(0, 1000);
    m_dimming->setPageStep(100);
    dimmingLayout->addWidget(m_dimming);
    pageLayout()->insertWidget(1, dimming);
    connect(m_dimming, &QSlider::valueChanged, this, [this] { m_dimmingMoved = true; });

    m_autoTime = new QComboBox;
    m_autoTime->setObjectName(QStringLiteral("autoTime"));
    clockForm()->addRow(tr("Automatische Einstellung"), m_autoTime);
    m_timeZone = new QComboBox;
    m_timeZone->setObjectName(QStringLiteral("timeZone"));
    clockForm()->addRow(tr("Zeitzone"), m_timeZone);
    m_summerTime = new QCheckBox(tr("Winter-/Sommerzeitwechsel durchführen"));
    m_summerTime->setObjectName(QStringLiteral("summerTime"));
    clockForm()->addRow(m_summerTime);
    connect(m_summerTime, &QCheckBox::clicked, this, [this] { ShowValues(); });

    m_identify = new QPushButton(tr("Leuchte identifizieren"));
    m_identify->setObjectName(QStringLiteral("identify"));
    m_identify->setVisible(false);
    pageLayout()->insertWidget(pageLayout()->count() - 1, m_identify, 0, Qt::AlignLeft);
    connect(m_identify, &QPushButton::clicked, this, &CKelvraKV7xxxStartFormView::identify);

    using namespace form;
    CFormBinding& f = form();
    // After the light's own settings, in this order.
    auto service = [this] { return hasTimeService(); };
    m_autoTimeField = &f.bind(m_autoTime, form::device(n::kAutoTime), autoTimeCodec()).when(service);
    m_summerField = &f.bind(m_summerTime, form::device(n::kSummerTime), codec::Flag()).when(service);
    m_zoneField = &f.bind(m_timeZone, form::device(n::kTimeZone), codec::IndexFrom(-12)).when(service);
}

bool CKelvraKV7xxxStartFormView::hasSyncDimming() const
{
    return firmware() > n::kSyncDimmingAbove;
}

bool CKelvraKV7xxxStartFormView::hasTimeService() const
{
    return firmware() > n::kTimeServiceAbove;
}

void CKelvraKV7xxxStartFormView::OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex,
                                                 const QString& title)
{
    {
        QSignalBlocker quiet(m_autoTime);
        QSignalBlocker quietZone(m_timeZone);
        m_autoTime->clear();
        m_timeZone->clear();
    }
    CKelvraKV6xxxStartFormView::OnInitialUpdate(document, pageKey, subIndex, title);
    form::CFormBinding::Updating quiet(form());
    m_autoTime->addItem(tr("keine"));
    if (hasTimeService())
        m_autoTime->addItem(QStringLiteral("NTP"));
    for (int offset = -12; offset <= 14; ++offset)
        m_timeZone->addItem(QStringLiteral("UTC ") + (offset >= 0 ? QStringLiteral("+") : QString()) +
                            QString::number(offset));
    ShowValues();
}

void CKelvraKV7xxxStartFormView::ShowValues()
{
    CKelvraKV6xxxStartFormView::ShowValues();
    const bool service = hasTimeService();
    m_autoTime->setEnabled(service);
    m_summerTime->setEnabled(service);
    m_timeZone->setEnabled(service);
    m_dimming->setEnabled(hasSyncDimming());
    m_identify->setVisible(firmware() >= n::kIdentifySince);
}

bool CKelvraKV7xxxStartFormView::asksAboutFailure(const form::Field* failed) const
{
    return failed != m_autoTimeField && failed != m_summerField && failed != m_zoneField;
}

void CKelvraKV7xxxStartFormView::showDimming(int level)
{
    QSignalBlocker quiet(m_dimming);
    m_dimming->setValue(level);
    m_lastDimming = m_dimming->value();
    m_dimmingMoved = false;
}

devlink::BusCode CKelvraKV7xxxStartFormView::readBeforeSettings()
{
    CQorDevice* d = device();
    if (!hasSyncDimming() || d == nullptr)
        return devlink::BusCode::Ok;
    const auto level = d->readValue(form::device(n::kSyncDimming));
    if (!level)
        return level.code;
    showDimming(static_cast<int>(level.value));
    return devlink::BusCode::Ok;
}

void CKelvraKV7xxxStartFormView::idleAfterClock()
{
    CQorDevice* d = device();
    if (!hasSyncDimming() || d == nullptr)
        return;
    // The user's move goes out at once; otherwise the slider follows the light.
    // This step never asks about the link.
    if (m_dimmingMoved && m_dimming->value() != m_lastDimming) {
        const int level = m_dimming->value();
        if (d->write(form::device(n::kSyncDimming), level) == devlink::BusCode::Ok) {
            m_lastDimming = level;
            m_dimmingMoved = false;
        }
        return;
    }
    m_dimmingMoved = false;
    if (const auto level = d->readValue(form::device(n::kSyncDimming)))
        showDimming(static_cast<int>(level.value));
}

void CKelvraKV7xxxStartFormView::identify()
{
    if (CQorDevice* d = device())
        TellRefused(d->write(form::generic(n::kCommandWord), n::kIdentifyCommand));
}
