/*
 * Edits the start and end of the moonlight and shows the moon phase that the controller reports.
 * All values run through the form binding: the two times are read and written, the phase is only
 * read. Two phase fields are bound, but the firmware decides which one is read, and both end in
 * showPhase, which sets the bar and the picture together.
 */
#include "lighting/moon/MoltraneKLCSimulationFormView.h"

#include "lighting/moon/MoonPicture.h"
#include "lighting/moon/SimulationNumbers.h"
#include "model/QorDevice.h"
#include "widgets/CTextProgressCtrl.h"
#include "widgets/FormControls.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kMoonStart = 703; // minute of the day
constexpr int kMoonEnd = 704;
constexpr int kPositionSince = 108; // the phase comes from the cycle position from this firmware

} // namespace

CMoltraneKLCSimulationFormView::CMoltraneKLCSimulationFormView(QWidget* parent) : CQorDeviceFormView(parent)
{
    auto* page = new QVBoxLayout(formWidget());
    auto* times = new QGroupBox(tr("Mond"));
    auto* form = new QFormLayout(times);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    m_start = widgets::hourMinuteEdit("moonStart");
    m_end = widgets::hourMinuteEdit("moonEnd");
    form->addRow(tr("Startzeit"), m_start);
    form->addRow(tr("Endzeit"), m_end);
    page->addWidget(times);

    auto* now = new QGroupBox(tr("Aktuelle Mondphase"));
    auto* grid = new QGridLayout(now);
    m_moon = new CMoonPicture;
    m_moon->setObjectName(QStringLiteral("moon"));
    grid->addWidget(m_moon, 0, 0, 2, 1);
    m_phase = new widgets::CTextProgressCtrl;
    m_phase->setObjectName(QStringLiteral("phase"));
    m_phase->setRange(0, 100);
    m_phase->setMinimumWidth(200);
    grid->addWidget(m_phase, 0, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Neumond")), 1, 1, Qt::AlignLeft);
    grid->addWidget(new QLabel(tr("Vollmond")), 1, 2, Qt::AlignRight);
    grid->setColumnStretch(3, 1);
    page->addWidget(now);
    page->addStretch();

    using namespace form;
    // Needs this-> because the local layout named form hides the member function.
    CFormBinding& f = this->form();
    f.bind(m_start, form::device(kMoonStart), codec::MinuteOfDay());
    f.bind(m_end, form::device(kMoonEnd), codec::MinuteOfDay());
    // Binds a value without a control: the setter shows it, and the getter returns nothing to
    // write. The return type is spelled out because a lambda would otherwise return a copy of the
    // field.
    auto phase = [this](int number, bool position) -> Field& {
        return this->form()
            .bind(
                {}, form::device(number), Sign::Unsigned, [this](double v) { showPhase(v); },
                [] { return std::optional<double>(); })
            .readOnly()
            .readWhen([this, position] {
                const int fw = device() != nullptr ? device()->firmware : 0;
                // Exactly one of the two fields passes: firmware 107 reads the phase value, 108
                // the cycle position. Without a device the firmware counts as 0.
                return position == (fw >= kPositionSince);
            });
    };
    phase(simulation::kMoonPosition, true);
    phase(simulation::kMoonValue, false);
}

// Fractions are cut off and the value is held within 0 to 100. A value of 50 gives frame 7 and 100
// gives frame 14, the highest reached here.
void CMoltraneKLCSimulationFormView::showPhase(double phase)
{
    // The basic display, for the cycle position as well.
    const int value = std::clamp(static_cast<int>(phase), 0, 100);
    m_phase->setPos(value);
    m_moon->setFrame(CMoonPicture::frameOfPhase(value));
}

void CMoltraneKLCSimulationFormView::askAboutLink()
{
    AskToDropLink();
}

// A loaded page is read again only on a full update.
bool CMoltraneKLCSimulationFormView::UpdateFromDevice(bool full)
{
    if (!full && m_loaded)
        return true;
    if (CQorDeviceFormView::UpdateFromDevice(full))
        return true;
    askAboutLink();
    return false;
}

// The link question follows only a failed save of a loaded page.
bool CMoltraneKLCSimulationFormView::WriteToDevice()
{
    if (!m_loaded)
        return CQorDeviceFormView::WriteToDevice();
    if (CQorDeviceFormView::WriteToDevice())
        return true;
    askAboutLink();
    return false;
}
