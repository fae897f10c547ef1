#include "lighting/speciallamp/SpecialLampFormView.h"

#include "model/QorDevice.h"
#include "shell/Update.h"

#include "widgets/HeldSpinBox.h"
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

using devlink::BusCode;
using model::Parameter;

namespace {

constexpr std::uint16_t kLampType = 947;
constexpr std::uint16_t kGroupChannels[] = {948, 949, 817};
constexpr int kThirdGroupAbove = 505;

struct LampType
{
    const char* name;
    int code;
    int groups;
};

constexpr LampType kLampTypes[] = {
    {QT_TRANSLATE_NOOP("CSpecialLampFormView", "keine"), 0, 0},
    {QT_TRANSLATE_NOOP("CSpecialLampFormView", "Leuchte mit zwei LED-Gruppen"), 1, 2},
    {QT_TRANSLATE_NOOP("CSpecialLampFormView", "Aqua Illumination erste Generation"), 3, 2},
    {QT_TRANSLATE_NOOP("CSpecialLampFormView", "Aqua Illumination 3 Kanal"), 5, 3},
    {QT_TRANSLATE_NOOP("CSpecialLampFormView", "Ecolamps"), 8, 3},
};

} // namespace

int CSpecialLampFormView::groupsOf(int lampType)
{
    for (const LampType& t : kLampTypes) {
        if (t.code == lampType)
            return t.groups;
    }
    return 0;
}

CSpecialLampFormView::CSpecialLampFormView(QWidget* parent) : CQorDeviceFormView(parent)
{
    auto* page = new QVBoxLayout(formWidget());
    page->addWidget(new QLabel(tr("Es ist folgende spezielle Leuchte an RS232 angeschlossen:")));
    m_lamp = new QComboBox;
    m_lamp->setObjectName(QStringLiteral("lamp"));
    for (const LampType& t : kLampTypes)
        m_lamp->addItem(tr(t.name), t.code);
    m_lamp->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    page->addWidget(m_lamp, 0, Qt::AlignLeft);
    auto* box = new QGroupBox(tr("Einstellungen"));
    auto* grid = new QGridLayout(box);
    grid->addWidget(
        new QLabel(tr("Nicht alle nachfolgenden Einstellungen werden von jeder Leuchte unterstützt.")), 0, 0,
        1, 2);
    const QString lines[] = {tr("LED-Gruppe 1 wird gesteuert von Beleuchtungskanal"),
                             tr("LED-Gruppe 2 wird gesteuert von Beleuchtungskanal"),
                             tr("LED-Gruppe 3 wird gesteuert von Beleuchtungskanal")};
    const std::uint8_t flags[] = {Group1Changed, Group2Changed, Group3Changed};
    for (int g = 0; g < 3; ++g) {
        auto* edit = new widgets::HeldSpinBox;
        edit->setObjectName(QStringLiteral("group%1").arg(g + 1));
        edit->setRange(-1000, 1000);
        edit->setValue(g + 1);
        edit->setKeyboardTracking(false);
        m_groups[static_cast<std::size_t>(g)] = edit;
        grid->addWidget(new QLabel(lines[g]), g + 1, 0);
        grid->addWidget(edit, g + 1, 1);
        watchOwnControl(edit);
        const std::uint8_t flag = flags[g];
        connect(edit, &QSpinBox::valueChanged, this, [this, flag] {
            if (isUpdating() || !m_loaded)
                return;
            m_changes |= flag;
            ownControlChanged();
        });
        connect(edit, &QSpinBox::editingFinished, this, [this, g] { holdGroup(g); });
    }
    grid->setColumnStretch(2, 1);
    page->addWidget(box);
    page->addStretch();
    watchOwnControl(m_lamp);
    connect(m_lamp, &QComboBox::activated, this, [this] {
        if (isUpdating() || !m_loaded)
            return;
        m_lampType = m_lamp->currentData().toInt();
        m_changes |= LampChanged;
        ownControlChanged();
        ShowValues();
    });
}

void CSpecialLampFormView::holdGroup(int g)
{
    const CQorDevice* d = device();
    const int channels = d ? std::max(1, d->capacity.illuminationChannels) : 1;
    QSpinBox* edit = m_groups[static_cast<std::size_t>(g)];
    edit->setValue(std::clamp(edit->value(), 1, channels));
}

void CSpecialLampFormView::OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex,
                                           const QString& title)
{
    CQorDeviceFormView::OnInitialUpdate(document, pageKey, subIndex, title);
    const CQorDevice* d = device();
    const int channels = d ? std::max(1, d->capacity.illuminationChannels) : 1;
    for (QSpinBox* e : m_groups) {
        e->setToolTip(tr("1 bis %1").arg(channels));
        static_cast<widgets::HeldSpinBox*>(e)->setStepLimits(1, channels);
    }
    m_lamp->setCurrentIndex(m_lamp->findData(m_lampType));
    ShowValues();
}

void CSpecialLampFormView::ShowValues()
{
    const int g = m_loaded ? groupsOf(m_lampType) : 0;
    const CQorDevice* d = device();
    m_lamp->setEnabled(m_loaded);
    m_groups[0]->setEnabled(g >= 1);
    m_groups[1]->setEnabled(g >= 2);
    m_groups[2]->setEnabled(g >= 3 && d && d->firmware > kThirdGroupAbove);
}

void CSpecialLampFormView::SetModified(bool modified)
{
    CQorDeviceFormView::SetModified(modified);
    if (!modified)
        m_changes = 0;
}

bool CSpecialLampFormView::UpdateFromDevice(bool full)
{
    if (!full && m_loaded)
        return true;
    CQorDevice* d = device();
    if (!d || !d->modelRow)
        return false;
    CUpdate guard(m_updating);
    m_loaded = false;
    const auto lamp = d->readValue(Parameter::device(kLampType));
    if (!lamp)
        return false;
    std::array<int, 3> groups{};
    for (int g = 0; g < 3; ++g) {
        const auto r = d->readValue(Parameter::device(kGroupChannels[g]));
        if (!r)
            return false;
        groups[static_cast<std::size_t>(g)] = static_cast<int>(r.value) + 1;
    }
    m_lampType = static_cast<int>(lamp.value);
    m_lamp->setCurrentIndex(m_lamp->findData(m_lampType));
    for (int g = 0; g < 3; ++g)
        m_groups[static_cast<std::size_t>(g)]->setValue(groups[static_cast<std::size_t>(g)]);
    m_loaded = true;
    SetModified(false);
    ShowValues();
    return true;
}

bool CSpecialLampFormView::WriteToDevice()
{
    if (!m_loaded) {
        RequestFullRefresh();
        return false;
    }
    CQorDevice* d = device();
    if (!d)
        return false;
    const auto put = [&](std::uint16_t p, int v) { return d->write(Parameter::device(p), v) == BusCode::Ok; };
    if ((m_changes & LampChanged) && !put(kLampType, m_lampType))
        return false;
    const std::uint8_t flags[] = {Group1Changed, Group2Changed, Group3Changed};
    for (int g = 0; g < 3; ++g) {
        if (!(m_changes & flags[g]))
            continue;
        holdGroup(g);
        if (!put(kGroupChannels[g], m_groups[static_cast<std::size_t>(g)]->value() - 1))
            return false;
    }
    SetModified(false);
    ShowValues();
    return true;
}
