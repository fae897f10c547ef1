/*
 * Couples a time and a date picker to two device parameters through the form binding. Values that
 * are read pass through showTime and showDate, which set the picker and also keep the number in
 * the device object. Edits go back through the take functions handed over in bind. The PC time
 * button fills both pickers and marks both fields as touched, which works only after bind.
 */
#include "widgets/start/ClockRow.h"
#include "widgets/SectionDateEdit.h"
#include "widgets/SectionTimeEdit.h"
#include "widgets/TypingRoom.h"

#include "model/DeviceCalendar.h"
#include "model/QorDevice.h"
#include "platform/Clock.h"
#include "platform/Language.h"
#include "widgets/form/FormBinding.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTimeEdit>

CClockRow::CClockRow(QWidget* parent) : QWidget(parent)
{
    m_time = new widgets::SectionTimeEdit;
    m_time->setDisplayFormat(QStringLiteral("HH:mm"));
    m_date = new widgets::SectionDateEdit;
    m_date->setCalendarPopup(true);
    m_date->setLocale(platform::languageLocale());
    m_date->setDisplayFormat(platform::dateFormat());
    m_date->setDateRange(model::FirstDeviceDate(), model::LastDeviceDate());
    widgets::roomForTyping(m_date);
    m_pcTime = new QPushButton(tr("PC- Zeit"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_time);
    row->addWidget(m_date);
    row->addWidget(m_pcTime);
    row->addStretch();
    connect(m_pcTime, &QPushButton::clicked, this, &CClockRow::takePcTime);
}

CClockRow::Fields CClockRow::bind(form::CFormBinding& binding, int timeNumber, int dateNumber,
                                  std::function<CQorDevice*()> device, bool live)
{
    using form::Sign;
    // Kept for takePcTime, so the binding must still exist when the button is clicked. The
    // functions below capture this row, which in turn must outlive their calls.
    m_binding = &binding;
    m_device = std::move(device);
    m_fields.date = &binding.bind(
        {m_date}, form::device(dateNumber), Sign::Unsigned, [this](double v) { showDate(v); },
        [this] {
            // Digits the user is still typing count, held within the field's limits.
            static_cast<widgets::SectionDateEdit*>(m_date)->takeTyped();
            return form::codec::DeviceDay().take(m_date->date());
        });
    m_fields.time = &binding.bind(
        {m_time}, form::device(timeNumber), Sign::Unsigned, [this](double v) { showTime(v); },
        [this] {
            // The cast holds because the constructor makes a SectionTimeEdit. This must come
            // before time() is read, or digits still being typed could be missing from the result.
            static_cast<widgets::SectionTimeEdit*>(m_time)->takeTyped();
            return form::codec::MinuteOfDay().take(m_time->time());
        });
    if (live) {
        m_fields.date->live();
        m_fields.time->live();
    }
    return m_fields;
}

void CClockRow::showTime(double minutes)
{
    m_time->setTime(form::codec::MinuteOfDay().show(minutes).toTime());
    // The device is asked for anew at each value; without a function or a device only the picker
    // changes. The mask keeps the low 16 bits: 750 stays 750, 65537 would become 1.
    if (CQorDevice* d = m_device ? m_device() : nullptr)
        d->minuteOfDay = static_cast<std::uint16_t>(static_cast<int>(minutes) & 0xFFFF);
}

void CClockRow::showDate(double deviceDay)
{
    m_date->setDate(form::codec::DeviceDay().show(deviceDay).toDate());
    if (CQorDevice* d = m_device ? m_device() : nullptr)
        d->currentDeviceDay = static_cast<int>(deviceDay) & 0xFFFF;
}

void CClockRow::takePcTime()
{
    // Time and date come from one reading, so midnight cannot fall between them.
    const QDateTime now = platform::clock().localNow();
    // Only bind sets m_binding, and it fills both fields too, so this check also covers the
    // pointers dereferenced below.
    if (m_binding == nullptr)
        return;
    {
        form::CFormBinding::Updating quiet(*m_binding);
        // Seconds are dropped, as the device counts whole minutes: 14:05:59 becomes 14:05.
        m_time->setTime(QTime(now.time().hour(), now.time().minute()));
        m_date->setDate(now.date());
    }
    // Both wait to be written, so the running clock leaves them alone.
    m_binding->touch(*m_fields.date);
    m_binding->touch(*m_fields.time);
}
