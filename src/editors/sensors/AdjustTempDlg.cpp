/*
 * Shifts the temperature that one input of the device shows, by an amount and a direction the user
 * chooses. The constructor builds the fields and, on a Vantorix 4, fills them with the offset read
 * from the device. validate turns the entry into a signed shift and does the writing itself, so a
 * false return means that the shift was not carried out. A Vantorix 4 takes one new offset; for a
 * Vantorix 3, adjustVantorix3 moves the two stored counts of the calibration line. Addresses are
 * the input's settings base plus a fixed offset, and the base is looked up again before writing.
 */
#include "editors/sensors/AdjustTempDlg.h"

#include "editors/sensors/WriteRefusal.h"

#include "model/DeviceCalendar.h"
#include "model/QorDevice.h"
#include "platform/Prompt.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

using model::Parameter;

namespace {

// Offsets from the input's settings base.
constexpr int kTemperature1 = 10; // tenths of °C
constexpr int kTemperature2 = 11;
// Counts that belong to the two temperatures above. The two pairs of temperature and count define
// the straight line by which a count becomes a temperature.
constexpr int kCount1 = 12;
constexpr int kCount2 = 13;
constexpr int kOffset = 31; // Vantorix 4: tenths of °C, signed

} // namespace

CAdjustTempDlg::CAdjustTempDlg(CQorDevice& device, int sensorIndex, QWidget* parent)
    : CEditorDialog(parent, tr("Temperatur justieren")), m_device(device), m_index(sensorIndex)
{
    buttons()->button(QDialogButtonBox::Ok)->setText(tr("&Jetzt justieren"));
    auto* warning =
        new QLabel(tr("Hier können Sie die angezeigte Temperatur justieren.\nAchtung: Damit "
                      "überschreiben Sie die werkseitige Kalibrierung! Sie sollten diese Funktion nur "
                      "nutzen wenn Sie sicher sind dass die Anzeige tatsächlich abweicht!"),
                   this);
    warning->setWordWrap(true);
    contentLayout()->addWidget(warning);
    auto* group = new QGroupBox(tr("Justierung"), this);
    auto* row = new QHBoxLayout(group);
    row->addWidget(new QLabel(tr("Ich möchte die Anzeige um"), group));
    m_amount = new QLineEdit(group);
    m_amount->setMaximumWidth(80);
    row->addWidget(m_amount);
    row->addWidget(new QLabel(tr("°C"), group));
    // Both buttons have the same parent, which makes them exclude each other; checking one is
    // enough to clear the other.
    m_raise = new QRadioButton(tr("anheben"), group);
    m_lower = new QRadioButton(tr("senken"), group);
    row->addWidget(m_raise);
    row->addWidget(m_lower);
    row->addStretch();
    contentLayout()->addWidget(group);
    setMinimumWidth(520);

    // The Vantorix 4 shows its present offset; the Vantorix 3 shifts relative
    // to its present calibration and starts at 0.
    double offset = 0;
    const auto base = m_device.elementOffset(model::Block::Sensors, m_index);
    if (m_device.family() == model::Family::Vantorix4 && base) {
        // The value holds a signed 16-bit number, so it is cut to 16 bits and reinterpreted: 65521
        // becomes -15 and thus -1.5 °C, shown as 1.5 with "senken" checked. If the read fails, the
        // offset stays 0.
        const auto r = m_device.readValue(Parameter::device(static_cast<std::uint16_t>(*base + kOffset)));
        if (r)
            offset = static_cast<std::int16_t>(
                         static_cast<std::uint16_t>(static_cast<std::int64_t>(r.value) & 0xFFFF)) /
                     10.0;
    }
    (offset < 0 ? m_lower : m_raise)->setChecked(true);
    // The field holds only the size; the sign lies in the buttons. The text uses the user's locale
    // because validate tries that locale first.
    m_amount->setText(QLocale().toString(std::fabs(offset), 'g', 6));
    holdWithin(m_amount, 0, kLimit, 2);
}

bool CAdjustTempDlg::validate()
{
    bool ok = false;
    // The user's locale comes first, the C locale second. With German settings "1,5" is read by
    // the first attempt and "1.5" by the second.
    double amount = QLocale().toDouble(m_amount->text().trimmed(), &ok);
    if (!ok)
        amount = QLocale::c().toDouble(m_amount->text().trimmed(), &ok);
    if (!ok || !std::isfinite(amount))
        return false;
    // Limits the shift here as well, so what reaches the device stays within 2 °C either way
    // whatever the field holds.
    const double shift = std::clamp(m_lower->isChecked() ? -amount : amount, -kLimit, kLimit);
    const auto base = m_device.elementOffset(model::Block::Sensors, m_index);
    switch (m_device.family()) {
    case model::Family::Vantorix4:
        if (!base)
            return false;
        // The new offset replaces the old one.
        return sensors::tookWrite(
            m_device.write(Parameter::device(static_cast<std::uint16_t>(*base + kOffset)),
                           static_cast<double>(model::nearest(shift * 10))));
    case model::Family::Vantorix3:
        return adjustVantorix3(shift);
    default:
        return true;
    }
}

// Reads all four values before the first write, so a failed read leaves the calibration as it was.
// Example: points 20 °C at count 1000 and 40 °C at count 3000, shift +0.5. E is 2000 * 0.5 / 20 =
// 50, the counts become 950 and 2950, and a count of 1000 then shows 20.5 °C.
bool CAdjustTempDlg::adjustVantorix3(double shift)
{
    const auto base = m_device.elementOffset(model::Block::Sensors, m_index);
    if (!base)
        return false;
    const auto at = [&](int offset) { return Parameter::device(static_cast<std::uint16_t>(*base + offset)); };
    const auto t1 = m_device.readValue(at(kTemperature1));
    if (!t1)
        return false;
    const auto t2 = m_device.readValue(at(kTemperature2));
    if (!t2)
        return false;
    const auto a1 = m_device.readValue(at(kCount1));
    if (!a1)
        return false;
    const auto a2 = m_device.readValue(at(kCount2));
    if (!a2)
        return false;
    const float T1 = static_cast<float>(t1.value / 10);
    const float T2 = static_cast<float>(t2.value / 10);
    // Equal temperatures would make the divisor of E zero.
    if (T1 == T2) {
        platform::Message m;
        m.text = tr(
            "Die beiden Kalibrierpunkte haben dieselbe Temperatur; die Anzeige kann nicht justiert werden.");
        m.icon = platform::Icon::Warning;
        platform::prompt().ask(m);
        return false;
    }
    const float A1 = static_cast<float>(a1.value);
    const float A2 = static_cast<float>(a2.value);
    // Moving both points down by E raises the shown temperature by the shift.
    const float E = (A2 - A1) * static_cast<float>(shift) / (T2 - T1);
    // Both counts move by the same E, which keeps the slope of the line and shifts it as a whole.
    const double first = static_cast<double>(model::nearest(A1 - E));
    const double second = static_cast<double>(model::nearest(A2 - E));
    if (!sensors::tookWrite(m_device.write(at(kCount1), first)))
        return false;
    if (!sensors::tookWrite(m_device.write(at(kCount2), second))) {
        // Half a shift would leave the input wrongly calibrated: put the first back.
        (void)m_device.write(at(kCount1), A1);
        return false;
    }
    return true;
}
