/*
 * Builds a settings page for an Eheim filter pump and shows the pump's live data on it. The two
 * settings, the check box and the pump channel, go through the form's steps: readAll loads both
 * together, and each is written by a step of its own, tied to its own change flag. The live data
 * takes another path: GetConnectedDoc calls PollPumpData, which asks the pump at its own bus
 * address, decodes the record and fills the read-only fields. m_retryAt spaces out the polls after
 * a silence; an answer, a fresh read of the settings or a click on the check box clears it.
 */
#include "controllers/filterpump/EheimFormView.h"
#include "widgets/ClampingSpinBox.h"

#include "link/util/MyString.h"
#include "model/QorDevice.h"
#include "platform/Prompt.h"
#include "shell/Update.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>

using devlink::BusCode;
using namespace std::chrono_literals;

namespace {

constexpr int kConnected = 781;
constexpr int kChannel = 782;
constexpr int kPumpAddress = 35; // the filter pump answers on its own bus address
constexpr int kLiveRecord = 10000;
// One type byte, six two-byte words at offsets 1 to 11 and one temperature byte at 13: 1 + 12 + 1
// = 14.
constexpr int kRecordLength = 14;
constexpr auto kRetryAfter = 5s; // after a poll the pump did not answer

// Low byte first: 0x2C 0x01 gives 44 + 256 = 300. The casts keep a byte above 127 from turning
// negative. The caller must ensure that at + 1 lies inside the array.
int word(const QByteArray& r, int at)
{
    return static_cast<std::uint8_t>(r.at(at)) | (static_cast<std::uint8_t>(r.at(at + 1)) << 8);
}

} // namespace

CEheimFormView::CEheimFormView(QWidget* parent) : CQorDeviceFormView(parent)
{
    auto* page = new QVBoxLayout(formWidget());
    m_connected = new QCheckBox(tr("Es ist ein Eheim-Controller angeschlossen"));
    page->addWidget(m_connected);
    auto* channelRow = new QHBoxLayout;
    channelRow->addWidget(new QLabel(tr("Der Eheim-Filter ist diesem Pumpenkanal zugeordnet:")));
    m_channel = new CClampingSpinBox;
    // Holds only until OnInitialUpdate sets the range from the device's pump count.
    m_channel->setRange(1, 1);
    channelRow->addWidget(m_channel);
    channelRow->addStretch();
    page->addLayout(channelRow);

    auto* live = new QGroupBox(tr("Aktuelle Pumpendaten"));
    auto* liveForm = new QFormLayout(live);
    // Adds a row to the live group and returns its edit. The object name is the key by which
    // field() finds it.
    const auto readOnly = [&liveForm](const QString& label, const QString& unit, const char* name) {
        auto* e = new QLineEdit;
        e->setReadOnly(true);
        e->setObjectName(QLatin1String(name));
        e->setMaximumWidth(240);
        auto* row = new QHBoxLayout;
        row->addWidget(e);
        if (!unit.isEmpty())
            row->addWidget(new QLabel(unit));
        row->addStretch();
        liveForm->addRow(label, row);
        return e;
    };
    m_type = readOnly(tr("Typ"), {}, "type");
    m_status = readOnly(tr("Status"), {}, "status");
    m_speed = readOnly(tr("Geschwindigkeit"), tr("U/min"), "speed");
    m_flow = readOnly(tr("Durchfluss"), tr("l/h"), "flow");
    m_since = readOnly(tr("Zeit seit letzter Reinigung"), tr("h"), "sinceCleaning");
    m_until = readOnly(tr("Zeit bis zur nächsten Reinigung"), tr("h"), "untilCleaning");
    m_current = readOnly(tr("Stromaufnahme"), tr("mA"), "current");
    m_temperature = readOnly(tr("Motortemperatur"), tr("°C"), "temperature");
    page->addWidget(live);
    m_firmware = readOnly(tr("Firmwareversion: "), {}, "firmware");
    m_silence =
        new QLabel(tr("Die Filterpumpe antwortet nicht. Sie wird alle paar Sekunden wieder gefragt."));
    m_silence->setWordWrap(true);
    m_silence->setVisible(false);
    page->addWidget(m_silence);
    page->addStretch();

    m_connectedChanged = form().newFlag();
    m_channelChanged = form().newFlag();
    // One step reads both settings, so the two write steps below have an empty read part.
    form().step([this] { return readAll(); }, {});
    form()
        .step({},
              [this] {
                  return device()->write(model::Parameter::device(kConnected),
                                         m_connected->isChecked() ? 1 : 0);
              })
        .flaggedBy(m_connectedChanged);
    // The page counts channels from 1, the device from 0: channel 3 is written as 2, and readAll
    // adds the 1 again.
    form()
        .step({},
              [this] { return device()->write(model::Parameter::device(kChannel), m_channel->value() - 1); })
        .flaggedBy(m_channelChanged);
    watchOwnControl(m_connected, m_connectedChanged);
    watchOwnControl(m_channel, m_channelChanged);
    // clicked comes from the user and not from setChecked. Dropping the retry time lets the next
    // poll ask at once, and the silence note is hidden because an unticked box stops the polling
    // that would otherwise update it.
    connect(m_connected, &QCheckBox::clicked, this, [this] {
        if (isUpdating())
            return;
        ownControlChanged();
        m_retryAt.reset();
        m_silence->setVisible(false);
        ShowValues();
    });
    // valueChanged also fires when code sets the value or narrows the range, so the guard keeps
    // loading from counting as an edit.
    connect(m_channel, &QSpinBox::valueChanged, this, [this] {
        if (isUpdating())
            return;
        ownControlChanged();
    });
}

QLineEdit* CEheimFormView::field(const char* name) const
{
    return findChild<QLineEdit*>(QLatin1String(name));
}

void CEheimFormView::OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex, const QString& title)
{
    CQorDeviceFormView::OnInitialUpdate(document, pageKey, subIndex, title);
    CUpdate guard(m_updating);
    CQorDevice* d = device();
    // At least 1, so that a device reporting no pumps still gets the valid range 1 to 1.
    m_channel->setRange(1, std::max(1, d != nullptr ? d->capacity.currentPumps : 1));
    ShowValues();
}

BusCode CEheimFormView::readAll()
{
    CQorDevice* d = device();
    if (d == nullptr)
        return BusCode::NoLink;
    // The device reports nothing of these reads, so that a controller that
    // does not answer them keeps its link; the page tells the user once that
    // it could not be read, stays not loaded and reads again on later ticks.
    const auto failed = [this](BusCode code) {
        if (!m_readFailureTold) {
            m_readFailureTold = true;
            platform::tell(0, tr("Die Eheim-Einstellungen konnten nicht vom Gerät gelesen werden."),
                           platform::Icon::Error);
        }
        return code;
    };
    const auto connected = d->readValue(model::Parameter::device(kConnected), {.silent = true});
    if (!connected)
        return failed(connected.code);
    const auto channel = d->readValue(model::Parameter::device(kChannel), {.silent = true});
    if (!channel)
        return failed(channel.code);
    // Reached only when both reads succeeded, so a later failure is told again. No control is
    // touched before this point, and a half-failed read leaves the page as it was.
    m_readFailureTold = false;
    CUpdate guard(m_updating);
    m_retryAt.reset();
    // Only bit 0 counts: a stored 3 ticks the box, a stored 2 does not.
    m_connected->setChecked((static_cast<std::int64_t>(connected.value) & 1) != 0);
    m_channel->setValue(static_cast<int>(channel.value) + 1);
    return BusCode::Ok;
}

void CEheimFormView::ShowValues()
{
    m_channel->setEnabled(m_connected->isChecked());
}

bool CEheimFormView::decode(const QByteArray& r, Live& live)
{
    // The fixed offsets below, up to 13, rely on this check. A record of another length is refused
    // before live is changed.
    if (r.size() != kRecordLength)
        return false;
    switch (r.at(0)) {
    case 'J':
        live.type = QStringLiteral("350");
        break;
    case 'L':
        live.type = QStringLiteral("450");
        break;
    case 'N':
        live.type = QStringLiteral("700");
        break;
    default:
        live.type = QStringLiteral("unknown");
        break;
    }
    const int status = word(r, 1);
    live.status = status == 0 ? QStringLiteral("off") : QString();
    // The texts of all set bits are strung together: status 5 has bits 0 and 2 and gives "normal
    // night ". Bits without an entry, such as 5 or 7, add nothing.
    const std::pair<int, const char*> bits[] = {{0, "normal "},  {1, "auto off "},    {2, "night "},
                                                {3, "pulse "},   {4, "manu off "},    {6, "ext. contr. "},
                                                {8, "restart "}, {9, "air detect "},  {10, "temp. err. "},
                                                {12, "error "},  {13, "calibration "}};
    for (const auto& [bit, text] : bits) {
        if ((status >> bit) & 1)
            live.status += QLatin1String(text);
    }
    live.speed = word(r, 3);
    live.flow = word(r, 5);
    live.sinceCleaning = word(r, 7);
    live.untilCleaning = word(r, 9);
    live.current = word(r, 11);
    live.temperature = static_cast<std::uint8_t>(r.at(13));
    return true;
}

void CEheimFormView::show(const Live& live)
{
    m_type->setText(live.type);
    m_status->setText(live.status);
    m_speed->setText(QString::number(live.speed));
    m_flow->setText(QString::number(live.flow));
    m_since->setText(QString::number(live.sinceCleaning));
    m_until->setText(QString::number(live.untilCleaning));
    m_current->setText(QString::number(live.current));
    m_temperature->setText(QString::number(live.temperature));
}

void CEheimFormView::PollPumpData()
{
    CQorDevice* d = device();
    // Unsaved edits also suspend polling.
    if (isModified() || !m_connected->isChecked() || d == nullptr || d->bus() == nullptr)
        return;
    if (m_retryAt && platform::clock().now() < *m_retryAt)
        return;
    // The pump may be absent: its silence is no failure of the controller's link.
    const model::Access pump{.silent = true, .address = kPumpAddress};
    const auto record = d->readBytes(model::Parameter::device(kLiveRecord), pump);
    // Must come before the return below, since a failed read is what starts the waiting time.
    pumpAnswered(static_cast<bool>(record));
    if (!record)
        return;
    Live live;
    // A record that cannot be decoded still counts as an answer; the fields then keep their
    // previous values.
    if (decode(record.value, live))
        show(live);
    // If this read fails, the old version text stays and no waiting time starts.
    const auto firmware = d->readValue(model::Parameter::device(0), pump);
    if (firmware)
        m_firmware->setText(devlink::FormatVersion(firmware.value));
}

// After a silence at second 10, polls are skipped until second 15 and resume from then on.
void CEheimFormView::pumpAnswered(bool answered)
{
    if (answered)
        m_retryAt.reset();
    else
        m_retryAt = platform::clock().now() + kRetryAfter;
    // Told once, on the page: a message on every try would stand in the way.
    m_silence->setVisible(!answered);
}

// Polling rides on this call, and only for a visible, loaded page, because the check box that
// permits it is filled by readAll.
CQorDeviceDoc* CEheimFormView::GetConnectedDoc()
{
    if (isVisibleTab() && m_loaded)
        PollPumpData();
    return CQorDeviceFormView::GetConnectedDoc();
}
