#include "lighting/scenes/LightscenesFormView.h"

#include "model/GenericParameterTable.h"
#include "model/IlluminationPara.h"
#include "model/QorDevice.h"
#include "platform/Prompt.h"
#include "shell/NerevoApp.h"
#include "shell/QorDeviceDoc.h"
#include "shell/Update.h"
#include "widgets/CGridListCtrlEx.h"
#include "widgets/WaitCursor.h"

#include "widgets/HeldSpinBox.h"
#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

using devlink::BusCode;
using model::Family;
using model::Parameter;

namespace {

constexpr std::uint16_t kSceneBytes = 224;
constexpr std::uint16_t kMaxDuration = 232;
constexpr std::uint16_t kSceneStatus = 233;
constexpr std::uint16_t kKelvraNames = 1208;
constexpr std::uint16_t kVantorix4Names = 18256;
constexpr std::uint8_t kLightSceneCommand = 6;
constexpr std::uint8_t kNotInScene = 255;
constexpr int kMostMinutes = 720;
constexpr int kMostFade = 255;
constexpr int kMostRows = 16;
// Six idle ticks of 200 ms.
constexpr auto kStatusInterval = std::chrono::milliseconds(1200);

QString notInScene()
{
    return QCoreApplication::translate("CLightscenesFormView", "Nicht beteiligt");
}

QString sceneHeading(int number)
{
    return QCoreApplication::translate("CLightscenesFormView", "Licht-Szenarien") + QLatin1Char(' ') +
           QString::number(number);
}

} // namespace

std::uint32_t CLightscenesFormView::ActivationWord(bool on, int scene, int fadeSeconds)
{
    if (!on)
        return kLightSceneCommand;
    return kLightSceneCommand | 1u << 8 | static_cast<std::uint32_t>(scene & 0xFF) << 16 |
           static_cast<std::uint32_t>(fadeSeconds & 0xFF) << 24;
}

CLightscenesFormView::CLightscenesFormView(QWidget* parent) : CQorDeviceFormView(parent)
{
    auto* page = new QVBoxLayout(formWidget());
    m_grid = new widgets::CGridListCtrlEx;
    m_grid->setObjectName(QStringLiteral("scenes"));
    m_grid->setGridLines(true);
    m_grid->setEmptyText(tr("In dieser Ansicht sind keine Einträge zu sehen."));
    m_grid->setMinimumHeight(320);
    page->addWidget(m_grid, 1);

    auto* times = new QGridLayout;
    auto* duration = new widgets::HeldSpinBox;
    duration->setStepLimits(0, kMostMinutes);
    m_duration = duration;
    m_duration->setObjectName(QStringLiteral("duration"));
    m_duration->setRange(-100000, 100000);
    m_duration->setKeyboardTracking(false);
    m_remaining = new QLineEdit;
    m_remaining->setObjectName(QStringLiteral("remaining"));
    m_remaining->setReadOnly(true);
    m_remaining->setMaximumWidth(80);
    auto* fade = new widgets::HeldSpinBox;
    fade->setStepLimits(0, kMostFade);
    m_fade = fade;
    m_fade->setObjectName(QStringLiteral("fade"));
    m_fade->setRange(-100000, 100000);
    m_fade->setKeyboardTracking(false);
    times->addWidget(new QLabel(tr("Max. Dauer")), 0, 0);
    times->addWidget(m_duration, 0, 1);
    times->addWidget(new QLabel(tr("min (0 deaktiviert Timeout)")), 0, 2);
    times->addWidget(new QLabel(tr("verbleib. Zeit")), 1, 0);
    times->addWidget(m_remaining, 1, 1);
    times->addWidget(new QLabel(tr("min")), 1, 2);
    times->addWidget(new QLabel(tr("Überblenddauer")), 2, 0);
    times->addWidget(m_fade, 2, 1);
    times->addWidget(new QLabel(tr("s")), 2, 2);
    times->setColumnStretch(3, 1);
    page->addLayout(times);

    auto* activation = new QGroupBox(tr("Aktivierung"));
    auto* grid = new QGridLayout(activation);
    m_activation = new QButtonGroup(this);
    auto* off = new QRadioButton(QStringLiteral("-"));
    off->setObjectName(QStringLiteral("sceneOff"));
    off->setToolTip(tr("Lichtszene aus"));
    m_activation->addButton(off, 0);
    grid->addWidget(off, 0, 0);
    grid->addWidget(new QLabel(tr("Lichtszene aus")), 1, 0);
    for (int i = 0; i < kSlots; ++i) {
        auto* radio = new QRadioButton(QString::number(i + 1));
        radio->setObjectName(QStringLiteral("scene%1").arg(i + 1));
        auto* name = new QLineEdit;
        name->setObjectName(QStringLiteral("name%1").arg(i + 1));
        name->setMaxLength(kNameLength);
        // The device keeps 8-bit characters; others would lose their high bytes.
        name->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[\\x20-\\x7E\\x{A0}-\\x{FF}]*")), name));
        name->setMinimumWidth(60);
        m_activation->addButton(radio, i + 1);
        m_radios.push_back(radio);
        m_names.push_back(name);
        grid->addWidget(radio, 0, i + 1);
        grid->addWidget(name, 1, i + 1);
        connect(name, &QLineEdit::textEdited, this, [this] { controlChanged(NamesChanged); });
        connect(name, &QLineEdit::editingFinished, this, [this] {
            if (isUpdating() || !m_loaded)
                return;
            takeNames();
            controlChanged(NamesChanged);
        });
    }
    page->addWidget(activation);
    page->addStretch();

    connect(m_grid, &widgets::CGridListCtrlEx::cellEdited, this, &CLightscenesFormView::onCellEdited);
    // The names, the longest run and the scenes' values: a change made
    // undone leaves nothing to write.
    for (QLineEdit* name : m_names)
        watchOwnControl(name);
    watchOwnControl(m_duration);
    watchOwnControl(m_grid);
    connect(m_duration, &QSpinBox::valueChanged, this, [this] { controlChanged(DurationChanged); });
    connect(m_duration, &QSpinBox::editingFinished, this, [this] {
        {
            CUpdate guard(m_updating);
            m_duration->setValue(std::clamp(m_duration->value(), 0, kMostMinutes));
        }
        // Held back to what was read, it is no change.
        controlChanged(DurationChanged);
    });
    connect(m_fade, &QSpinBox::editingFinished, this,
            [this] { m_fade->setValue(std::clamp(m_fade->value(), 0, kMostFade)); });
    connect(m_activation, &QButtonGroup::idClicked, this, &CLightscenesFormView::onActivate);
}

bool CLightscenesFormView::kelvra() const
{
    const CQorDevice* d = device();
    return d && d->family() == Family::KelvraKV7;
}

int CLightscenesFormView::offset(int j) const
{
    const CQorDevice* d = device();
    const auto o = d ? d->elementOffset(model::Block::LightScenes, j) : std::nullopt;
    return o ? *o : 0;
}

std::optional<Parameter> CLightscenesFormView::nameParameter(int j) const
{
    const CQorDevice* d = device();
    if (!d)
        return std::nullopt;
    if (d->family() == Family::KelvraKV7)
        return Parameter::device(kKelvraNames, offset(j));
    if (d->family() == Family::Vantorix4)
        return Parameter::device(static_cast<std::uint16_t>(kVantorix4Names + j));
    return std::nullopt;
}

void CLightscenesFormView::OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex,
                                           const QString& title)
{
    CQorDeviceFormView::OnInitialUpdate(document, pageKey, subIndex, title);
    CQorDevice* d = device();
    // The page has a slot for each scene; a larger count from the device is not believed.
    m_n = d ? std::min(d->block(model::Block::LightScenes).elementCount(), kSlots) : 0;
    m_rows =
        d ? std::min({d->capacity.illuminationChannels, kMostRows, static_cast<int>(d->channels.size())}) : 0;
    for (int i = 0; i < kSlots; ++i) {
        m_radios[static_cast<std::size_t>(i)]->setVisible(i < m_n);
        m_names[static_cast<std::size_t>(i)]->setVisible(i < m_n);
    }
    CUpdate guard(m_updating);
    const Family f = d ? d->family() : Family::None;
    m_fading =
        d && ((f == Family::KelvraKV7 && d->firmware > 112) || (f == Family::Vantorix4 && d->firmware > 730));
    if (m_fading)
        m_fade->setValue(10);
    fillGrid();
    ShowValues();
}

void CLightscenesFormView::fillGrid()
{
    CUpdate guard(m_updating);
    m_grid->removeAllRows();
    buildColumns();
    CQorDevice* d = device();
    for (int i = 0; i < m_rows && d; ++i) {
        const int row = m_grid->appendRow(
            d->channels[static_cast<std::size_t>(i)].GetDisplayName(CIlluminationPara::All), i);
        for (int j = 0; j < static_cast<int>(m_scenes.size()); ++j) {
            const QByteArray& bytes = m_scenes[static_cast<std::size_t>(j)].channels;
            if (i >= bytes.size()) {
                // The device sent no byte for this channel: nothing to show or change.
                m_grid->setCell(row, j + 1, QString());
                m_grid->setCellEditable(row, j + 1, false);
                continue;
            }
            const auto v = static_cast<std::uint8_t>(bytes.at(i));
            m_grid->setCell(row, j + 1, v <= 100 ? QString::number(v) + QLatin1Char('%') : notInScene(),
                            v <= 100 ? static_cast<int>(v) : static_cast<int>(kNotInScene));
        }
    }
}

void CLightscenesFormView::refreshHeadings()
{
    fillGrid();
}

void CLightscenesFormView::buildColumns()
{
    const CQorDevice* d = device();
    const Family f = d ? d->family() : Family::None;
    m_grid->removeAllColumns();
    const int width = 100 / (m_n + 1);
    m_grid->addColumn({f == Family::KelvraKV7   ? tr("LED-Farbkanal")
                       : f == Family::Vantorix4 ? tr("Kanal")
                                                : QString(),
                       // wide enough for a channel's number and colour, as on the maintenance page
                       widgets::ColumnWidth::pixels(230)});
    widgets::ChoiceEditor choices;
    choices.items.push_back({notInScene(), static_cast<int>(kNotInScene)});
    for (int k = 0; k <= 100; ++k)
        choices.items.push_back({QString::number(k) + QLatin1Char('%'), k});
    for (int j = 0; j < m_n; ++j) {
        const QString name =
            j < static_cast<int>(m_scenes.size()) ? m_scenes[static_cast<std::size_t>(j)].name : QString();
        m_grid->addColumn(
            {name.isEmpty() ? sceneHeading(j + 1) : name, widgets::ColumnWidth::percent(width), choices});
    }
}

void CLightscenesFormView::takeNames()
{
    const int n = std::min<int>({m_n, kSlots, static_cast<int>(m_scenes.size())});
    for (int j = 0; j < n; ++j)
        m_scenes[static_cast<std::size_t>(j)].name = m_names[static_cast<std::size_t>(j)]->text();
    refreshHeadings();
}

void CLightscenesFormView::controlChanged(std::uint8_t what)
{
    if (isUpdating() || !m_loaded)
        return;
    m_changes |= what;
    ownControlChanged();
    // Nothing differs (a field left as it was): nothing to write.
    if (!isModified())
        m_changes = 0;
}

void CLightscenesFormView::SetModified(bool modified)
{
    CQorDeviceFormView::SetModified(modified);
    if (!modified)
        m_changes = 0;
}

void CLightscenesFormView::ShowValues()
{
    m_fade->setEnabled(m_fading);
    m_fade->setToolTip(m_fading ? QString() : tr("Diese Firmware blendet Lichtszenen nicht über."));
}

bool CLightscenesFormView::linkTrouble()
{
    const auto answer = platform::ask(619, tr("Es kam zu Kommunikationsproblemen. Verbindung jetzt trennen?"),
                                      platform::Buttons::YesNo, platform::Icon::Error, platform::Answer::No);
    if (answer != platform::Answer::Yes)
        return false;
    SetOrphaned();
    if (CNerevoApp::exists() && document() != nullptr)
        CNerevoApp::instance().queueDocumentClose(document());
    return true;
}

bool CLightscenesFormView::UpdateFromDevice(bool full)
{
    if (!full && m_loaded)
        return true;
    CQorDevice* d = device();
    if (!d)
        return false;
    widgets::WaitCursor wait;
    CUpdate guard(m_updating);
    m_loaded = false;
    std::vector<CLightscene> scenes;
    for (int j = 0; j < m_n; ++j) {
        CLightscene scene;
        const auto bytes = d->readBytes(Parameter::genericId(kSceneBytes, offset(j)));
        if (!bytes) {
            linkTrouble();
            return false;
        }
        scene.channels = bytes.value;
        if (const auto p = nameParameter(j)) {
            const auto name = d->readText(*p);
            if (!name) {
                if (kelvra())
                    linkTrouble();
                return false;
            }
            scene.name = name.value.trimmed();
        }
        scenes.push_back(scene);
    }
    const auto duration = d->readValue(Parameter::genericId(kMaxDuration));
    if (!duration) {
        linkTrouble();
        return false;
    }
    m_scenes = std::move(scenes);
    m_duration->setValue(static_cast<int>(duration.value));
    for (int j = 0; j < std::min(m_n, kSlots); ++j)
        m_names[static_cast<std::size_t>(j)]->setText(m_scenes[static_cast<std::size_t>(j)].name);
    m_loaded = true;
    fillGrid();
    ShowValues();
    SetModified(false);
    ShowValues();
    return true;
}

void CLightscenesFormView::onCellEdited(int row, int column)
{
    if (isUpdating() || !m_loaded || row < 0 || row >= m_rows || column < 1 || column > m_n ||
        column > static_cast<int>(m_scenes.size()))
        return;
    QByteArray& bytes = m_scenes[static_cast<std::size_t>(column - 1)].channels;
    if (row >= bytes.size())
        return;
    const int v = m_grid->cellValue(row, column).toInt();
    bytes[row] = static_cast<char>(v >= 0 && v <= 100 ? v : kNotInScene);
    controlChanged(ValuesChanged);
}

void CLightscenesFormView::onActivate(int choice)
{
    CQorDevice* d = device();
    if (!d || !m_loaded)
        return;
    m_fade->setValue(std::clamp(m_fade->value(), 0, kMostFade));
    const int fade = m_fading ? m_fade->value() : 0;
    const std::uint32_t word =
        choice == 0 ? ActivationWord(false, 0, 0) : ActivationWord(true, choice - 1, fade);
    (void)d->write(Parameter::genericId(model::generic::commandWord), static_cast<double>(word));
}

CQorDeviceDoc* CLightscenesFormView::GetConnectedDoc()
{
    CQorDevice* d = device();
    if (isVisibleTab() && m_loaded && d && d->bus()) {
        if (!m_lastStatus || platform::elapsedSince(*m_lastStatus) >= kStatusInterval) {
            m_lastStatus = platform::clock().now();
            const auto status = d->readValue(Parameter::genericId(kSceneStatus));
            if (status) {
                const auto word = static_cast<std::uint32_t>(static_cast<std::int64_t>(status.value));
                m_remaining->setText(QString::number(word & 0xFFFF));
                const int scene = static_cast<int>(word >> 16);
                if (scene != m_lastStatusScene) {
                    m_lastStatusScene = scene;
                    QAbstractButton* b = m_activation->button(scene < m_n ? scene + 1 : 0);
                    if (b)
                        b->setChecked(true);
                }
            }
        }
    }
    return CQorDeviceFormView::GetConnectedDoc();
}

bool CLightscenesFormView::WriteToDevice()
{
    if (!m_loaded) {
        RequestFullRefresh();
        return false;
    }
    CQorDevice* d = device();
    if (!d)
        return false;
    takeNames();
    m_duration->setValue(std::clamp(m_duration->value(), 0, kMostMinutes));
    const auto fail = [this] {
        linkTrouble();
        return false;
    };
    if (m_changes & NamesChanged) {
        for (int j = 0; j < static_cast<int>(m_scenes.size()); ++j) {
            const auto p = nameParameter(j);
            if (p && d->writeText(*p, m_scenes[static_cast<std::size_t>(j)].name, model::Access{true}) !=
                         BusCode::Ok)
                return fail();
        }
    }
    if (m_changes & ValuesChanged) {
        for (int j = 0; j < static_cast<int>(m_scenes.size()); ++j) {
            if (d->writeBytes(Parameter::genericId(kSceneBytes, offset(j)),
                              m_scenes[static_cast<std::size_t>(j)].channels) != BusCode::Ok)
                return fail();
        }
    }
    if ((m_changes & DurationChanged) &&
        d->write(Parameter::genericId(kMaxDuration), m_duration->value()) != BusCode::Ok)
        return fail();
    SetModified(false);
    ShowValues();
    return true;
}
