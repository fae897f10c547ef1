/*
 * Polls the six touch keys with a timer and runs the calibration steps on the device. numbers()
 * picks the parameter numbers for the light's family and firmware, and the reading and writing
 * methods go through it. OnTimer fills the live columns, ReadCalibration the stored ones, and
 * OnResetView makes the next tick take new reference values. A failed read or a write that was not
 * taken ends in fail(), which stops the timer and closes the dialog with kFailed. The timer stands
 * still during a calibration, so its readings do not mix with it.
 */
#include "editors/CTouchSetup.h"

#include "editors/sensors/WriteRefusal.h"

#include "model/Family.h"
#include "model/QorDevice.h"
#include "platform/Prompt.h"
#include "platform/Wait.h"
#include "widgets/CGridListCtrlEx.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace std::chrono_literals;

namespace {

constexpr int kCalSince = 114;        // the stored calibration and its column
constexpr int kOwnRelativeUpTo = 112; // a KV6 up to here reports the relative values itself
constexpr int kColumnCal = 5;

// One tick at a time in the whole program: a message box lets ticks through.
bool g_busy = false;

} // namespace

CCTouchSetup::CCTouchSetup(CQorDevice& device, QWidget* parent) : QDialog(parent), m_device(device)
{
    setWindowTitle(tr("Kapazitive Tasten"));
    // Every dialog of the program paints on white.
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Diagnose:")));
    top->addStretch();
    auto* reset = new QPushButton(tr("Reset Ansicht"));
    reset->setObjectName(QStringLiteral("resetView"));
    top->addWidget(reset);
    layout->addLayout(top);

    m_list = new widgets::CGridListCtrlEx;
    m_list->setObjectName(QStringLiteral("keys"));
    m_list->setGridLines(true);
    m_list->setStripes(true);
    // The keys' functions differ between the lights.
    const bool kv6 = device.family() == model::Family::KelvraKV6;
    // Both tables are indexed by key number minus one: key 1 is Cancel on a KV6 and Down on the
    // other lights.
    const char* kv6Keys[] = {" (Cancel)", " (Return)", " (Down)", " (Up)", " (Right)", " (Left)"};
    const char* otherKeys[] = {" (Down)", " (Cancel)", " (Right)", " (Return)", " (Up)", " (Left)"};
    QStringList keyNames;
    int widest = 0;
    for (int i = 0; i < kKeys; ++i) {
        keyNames.append(tr("Taste") + QLatin1Char(' ') + QString::number(i + 1) +
                        QLatin1String(kv6 ? kv6Keys[i] : otherKeys[i]));
        widest = std::max(widest, m_list->fontMetrics().horizontalAdvance(keyNames.back()));
    }
    // 100 pixels, or wider where the font needs it for the keys' names.
    m_list->addColumn({QString(), widgets::ColumnWidth::pixels(std::max(100, widest + 16))});
    for (const QString& title : {tr("Akt. abs."), tr("Akt. rel."), tr("Min"), tr("Max")})
        m_list->addColumn({title, widgets::ColumnWidth::pixels(60)});
    // Added last, after columns 0 to 4, so that its index is the 5 in kColumnCal.
    if (hasCalColumn())
        m_list->addColumn({tr("Cal"), widgets::ColumnWidth::pixels(60)});
    // Row i is key i; OnTimer and ReadCalibration address the cells by that index.
    for (int i = 0; i < kKeys; ++i)
        m_list->appendRow(keyNames[i], i);
    m_list->setMinimumSize(480, 200);
    layout->addWidget(m_list);

    auto* calibration = new QGroupBox(tr("Kalibrierung"));
    auto* calLayout = new QVBoxLayout(calibration);
    m_standard = new QRadioButton(tr("Standard-Kalibrierung verwenden"));
    m_standard->setObjectName(QStringLiteral("standardCalibration"));
    m_own = new QRadioButton(tr("Eigene Kalibrierung verwenden"));
    m_own->setObjectName(QStringLiteral("ownCalibration"));
    // The radio buttons are hidden rather than left out, because ReadCalibration sets them even on
    // a light without the column.
    m_standard->setVisible(hasCalColumn());
    m_own->setVisible(hasCalColumn());
    calLayout->addWidget(m_standard);
    calLayout->addWidget(m_own);
    m_calibrate = new QPushButton(tr("Tasten kalibrieren"));
    m_calibrate->setObjectName(QStringLiteral("calibrate"));
    calLayout->addWidget(m_calibrate, 0, Qt::AlignLeft);
    layout->addWidget(calibration);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    buttons->button(QDialogButtonBox::Close)->setText(tr("&Schließen"));
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { done(QDialog::Accepted); });
    layout->addWidget(buttons);

    connect(reset, &QPushButton::clicked, this, &CCTouchSetup::OnResetView);
    connect(m_calibrate, &QPushButton::clicked, this, &CCTouchSetup::OnCalibrateKeys);
    // clicked is sent for the user's action only. With toggled, the setChecked calls in
    // ReadCalibration would write the setting straight back to the device.
    connect(m_own, &QRadioButton::clicked, this, &CCTouchSetup::OnUseOwnCalibration);
    connect(m_standard, &QRadioButton::clicked, this, &CCTouchSetup::OnUseStandardCalibration);

    m_timer = new QTimer(this);
    m_timer->setInterval(500ms);
    connect(m_timer, &QTimer::timeout, this, &CCTouchSetup::OnTimer);
    OnResetView();

    if (!hasCalibration()) {
        m_calibrate->setVisible(false);
        // Without the radio buttons and the button the box would stand empty.
        calibration->setVisible(hasCalColumn());
    } else if (!ReadCalibration()) {
        return;
    }
    m_timer->start();
}

// To be asked before the dialog is built: numbers() does not check the family and gives any light
// that is no Vantorix 4 the Kelvra numbers.
bool CCTouchSetup::Supports(const CQorDevice& device)
{
    const model::Family f = device.family();
    return f == model::Family::KelvraKV6 || f == model::Family::KelvraKV7 || f == model::Family::Vantorix4;
}

// The first number of each block of six; key i is read at that number plus i. Key 6 of a Vantorix
// 4 is therefore live at 10186 and has its calibration at 976.
CCTouchSetup::Numbers CCTouchSetup::numbers() const
{
    if (m_device.family() == model::Family::Vantorix4)
        return {10181, 0, 10180, 970, 971};
    // A KV6 with firmware 112 delivers relative values at 10506 to 10511. From 113 on the 0 makes
    // OnTimer compute them.
    const bool ownRelative =
        m_device.family() == model::Family::KelvraKV6 && m_device.firmware <= kOwnRelativeUpTo;
    return {10500, ownRelative ? 10506 : 0, 10131, 529, 530};
}

bool CCTouchSetup::hasCalColumn() const
{
    return m_device.firmware >= kCalSince;
}

// Not the same question as hasCalColumn: a KV7 with firmware 113 can be calibrated but has no Cal
// column, while a KV6 with 113 has neither.
bool CCTouchSetup::hasCalibration() const
{
    return !(m_device.family() == model::Family::KelvraKV6 && m_device.firmware < kCalSince);
}

void CCTouchSetup::fail()
{
    m_timer->stop();
    // OnTimer comes here in the middle of a pass with the flag set. Left set, it would block the
    // ticks of every later dialog too, since it is shared by the whole program.
    g_busy = false;
    done(kFailed);
}

// Reads the keys one after the other and fills each row at once. If a read fails halfway, the rows
// before it already show new values when the dialog closes.
void CCTouchSetup::OnTimer()
{
    // Nor inside another exchange: the pages' ticks go on under the dialog.
    if (g_busy || platform::waitDepth() > 0)
        return;
    g_busy = true;
    const Numbers n = numbers();
    for (int i = 0; i < kKeys; ++i) {
        const auto live =
            m_device.readSigned(model::Parameter::device(static_cast<std::uint16_t>(n.live + i)));
        if (!live) {
            fail();
            return;
        }
        const int d = static_cast<int>(live.value);
        m_list->setCell(i, 1, QString::number(d), d);
        int r = 0;
        if (n.relative != 0) {
            const auto relative =
                m_device.readSigned(model::Parameter::device(static_cast<std::uint16_t>(n.relative + i)));
            if (!relative) {
                fail();
                return;
            }
            r = static_cast<int>(relative.value);
        } else {
            // The first complete pass after a reset supplies the reference values, so its relative
            // values are all 0.
            if (!m_firstTaken)
                m_first[static_cast<std::size_t>(i)] = d;
            // Reference minus current value, so a falling reading counts as positive: 500 at first
            // and 470 now gives 30.
            r = m_first[static_cast<std::size_t>(i)] - d;
        }
        // Both extremes start at 0 after a reset, so Min never rises above 0 and Max never falls
        // below it. Relative values of 30 and then -5 give Min -5 and Max 30.
        auto& high = m_highest[static_cast<std::size_t>(i)];
        auto& low = m_lowest[static_cast<std::size_t>(i)];
        high = std::max(high, r);
        low = std::min(low, r);
        m_list->setCell(i, 2, QString::number(r), r);
        m_list->setCell(i, 3, QString::number(low), low);
        m_list->setCell(i, 4, QString::number(high), high);
    }
    // Set after the loop, not inside it, so that all six keys get their reference in the same
    // pass.
    m_firstTaken = true;
    g_busy = false;
}

// Leaves the list alone; its cells change with the next tick. m_first needs no clearing, because
// that tick overwrites it.
void CCTouchSetup::OnResetView()
{
    m_firstTaken = false;
    m_lowest.fill(0);
    m_highest.fill(0);
}

// On false the dialog has already been ended by fail(), so the caller must not start the timer.
bool CCTouchSetup::ReadCalibration()
{
    const Numbers n = numbers();
    for (int i = 0; i < kKeys; ++i) {
        const auto value =
            m_device.readSigned(model::Parameter::device(static_cast<std::uint16_t>(n.calibration + i)));
        if (!value) {
            fail();
            return false;
        }
        // A light without the column keeps its list as it is.
        if (hasCalColumn())
            m_list->setCell(i, kColumnCal, QString::number(static_cast<int>(value.value)), value.value);
    }
    const auto inUse =
        m_device.readSigned(model::Parameter::device(static_cast<std::uint16_t>(n.calibrationInUse)));
    if (!inUse) {
        fail();
        return false;
    }
    // Any value other than 0 means the light's own calibration is in use.
    m_own->setChecked(inUse.value != 0);
    m_standard->setChecked(inUse.value == 0);
    return true;
}

void CCTouchSetup::OnCalibrateKeys()
{
    // Stays stopped over both waits and is started again only at the end; the failure paths leave
    // it stopped.
    m_timer->stop();
    (void)platform::ask(598, tr("Tasten werden kalibriert.\nTasten jetzt nicht berühren!"),
                        platform::Buttons::Ok, platform::Icon::Information, platform::Answer::Ok);
    const Numbers n = numbers();
    // A light that did not take the start is not calibrating: nothing to wait for.
    if (!sensors::tookWrite(
            m_device.write(model::Parameter::device(static_cast<std::uint16_t>(n.startCalibration)), 0))) {
        fail();
        return;
    }
    // The light calibrates meanwhile; the window waits with it.
    (void)platform::waitUntil([] { return false; }, 3s);
    // The second stage is for lights with a stored calibration. Six keys at about 2 s each take 12
    // s, which fits into the 25 s; the condition never comes true, so the wait lasts its full
    // time.
    if (hasCalibration()) {
        (void)platform::ask(626, tr("Tasten werden kalibriert.\nJede Taste jetzt ca. 2s fest berühren!"),
                            platform::Buttons::Ok, platform::Icon::Information, platform::Answer::Ok);
        (void)platform::waitUntil([] { return false; }, 25s);
        // Brings the Cal column and the radio buttons up to what the device holds after
        // calibrating.
        if (!ReadCalibration())
            return;
    }
    // References and extremes from before the calibration are dropped, so the relative values
    // start again from 0 where the page computes them.
    OnResetView();
    m_timer->start();
}

// The click has already moved the radio button. If the device does not take the 1, the dialog
// closes, so the wrong choice does not stay on show.
void CCTouchSetup::OnUseOwnCalibration()
{
    if (!sensors::tookWrite(m_device.write(
            model::Parameter::device(static_cast<std::uint16_t>(numbers().calibrationInUse)), 1)))
        fail();
}

void CCTouchSetup::OnUseStandardCalibration()
{
    if (!sensors::tookWrite(m_device.write(
            model::Parameter::device(static_cast<std::uint16_t>(numbers().calibrationInUse)), 0)))
        fail();
}
