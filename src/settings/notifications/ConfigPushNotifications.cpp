/*
 * Shows one table row for each event that the device offers, with three yes/no columns fed from
 * three bit masks, and below it the repeat time. OfferedEvents() picks the events by device family
 * and firmware, and EventText() labels them. Each row carries its event's bit number, so the
 * display order is independent of the bit order. The constructor spreads the mask bits over the
 * cells, and store() gathers them again by that number. The caller's variables are bound by
 * reference, so they must outlive the dialog.
 */
#include "settings/notifications/ConfigPushNotifications.h"

#include "model/Family.h"
#include "model/QorDevice.h"
#include "widgets/CGridListCtrlEx.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The order in which the events are listed.
constexpr int kListOrder[] = {0, 1, 2, 3, 4, 5, 9, 10, 6, 7, 8};

bool offers(int typeCode, int firmware, int bit)
{
    using model::Family;
    // A Raror2 needs firmware 151 or later and then offers the same events as a Raror3, whose
    // firmware is not looked at.
    switch (model::familyFromType(typeCode)) {
    case Family::Raror2:
        if (firmware < 151)
            return false;
        [[fallthrough]];
    case Family::Raror3:
        return bit == 1 || bit == 2 || bit == 3 || bit == 6 || bit == 7 || bit == 8;
    case Family::Vazu:
        // The Vazu events arrive in three steps: bits 0, 4 and 5 from firmware 113, bits 1 and 6
        // from 115, bits 9 and 10 from 119. Firmware 116 therefore offers 0, 1, 4, 5 and 6.
        if (bit == 0 || bit == 4 || bit == 5)
            return firmware > 112;
        if (bit == 1 || bit == 6)
            return firmware > 114;
        if (bit == 9 || bit == 10)
            return firmware >= 119;
        return false;
    case Family::Vantorix4:
        // Bits 0 to 8 need firmware 725 or later. The two remaining ones, 9 and 10, need 740.
        if (bit <= 8)
            return firmware > 724;
        return firmware >= 740;
    default:
        return false;
    }
}

} // namespace

CConfigPushNotifications::CConfigPushNotifications(QWidget* parent, const CQorDevice* device,
                                                   std::uint32_t& firstMask, std::uint32_t& secondMask,
                                                   std::uint32_t& thirdMask, std::int32_t& repeatMinutes)
    : CEditorDialog(parent, tr("Push-Benachrichtigungen konfigurieren")), m_first(firstMask),
      m_second(secondMask), m_third(thirdMask), m_repeatMinutes(repeatMinutes)
{
    auto* content = contentLayout();
    content->addWidget(new QLabel(tr("Push-Benachrichtigung bei Ereignis:")));
    m_list = new widgets::CGridListCtrlEx;
    m_list->setObjectName(QStringLiteral("pushEvents"));
    m_list->setGridLines(true);
    // The choice values 0 and 1 are what the constructor puts into the cells, while store()
    // compares the cell text with tr("Ja"). The label here and the one there must stay the same.
    const widgets::ChoiceEditor yesNo{{{tr("Nein"), 0}, {tr("Ja"), 1}}};
    m_list->addColumn({tr("Quelle"), widgets::ColumnWidth::pixels(240)});
    m_list->addColumn({tr("Ereignis neu"), widgets::ColumnWidth::pixels(110), yesNo});
    m_list->addColumn({tr("Ereignis andauernd"), widgets::ColumnWidth::pixels(130), yesNo});
    m_list->addColumn({tr("Ereignis vorbei"), widgets::ColumnWidth::pixels(110), yesNo});
    m_list->setMinimumSize(620, 300);
    content->addWidget(m_list);

    // Index 0 to 2 belongs to table columns 1 to 3; store() uses the same order.
    const std::uint32_t masks[] = {firstMask, secondMask, thirdMask};
    // Without a device the table stays empty.
    const std::vector<int> offered =
        device != nullptr ? OfferedEvents(device->typeCode, device->firmware) : std::vector<int>{};
    for (int bit : offered) {
        const int row = m_list->appendRow(EventText(bit), bit);
        // Bit 9 set only in secondMask gives "Nein", "Ja", "Nein" in the row of event 9.
        for (int column = 1; column <= 3; ++column)
            m_list->setCellValue(row, column, (masks[column - 1] >> bit) & 1U ? 1 : 0);
    }

    auto* repeatRow = new QHBoxLayout;
    repeatRow->addWidget(
        new QLabel(tr("Benachrichtigung nach dieser Zeit wiederholen, wenn Ereignis andauernd:")));
    m_repeat = new QLineEdit(QString::number(repeatMinutes));
    m_repeat->setObjectName(QStringLiteral("repeatMinutes"));
    m_repeat->setMaximumWidth(60);
    m_repeat->setAlignment(Qt::AlignRight);
    repeatRow->addWidget(m_repeat);
    repeatRow->addWidget(new QLabel(tr("min")));
    repeatRow->addStretch();
    content->addLayout(repeatRow);
    holdWithin(m_repeat, 2, 60);
}

std::vector<int> CConfigPushNotifications::OfferedEvents(int typeCode, int firmware)
{
    std::vector<int> bits;
    // Walking kListOrder rather than counting up fixes the row order: a Vazu with firmware 120
    // yields 0, 1, 4, 5, 9, 10, 6.
    for (int bit : kListOrder) {
        if (offers(typeCode, firmware, bit))
            bits.push_back(bit);
    }
    return bits;
}

QString CConfigPushNotifications::EventText(int bit)
{
    switch (bit) {
    case 0:
        return tr("Sensor-Alarm");
    case 1:
        return tr("Niveau-/Leckage-Alarm");
    case 2:
        return tr("Raror-Alarm");
    case 3:
        return tr("Raror-Warnung");
    case 4:
        return tr("Wartung");
    case 5:
        return tr("Futterpause");
    case 6:
        return tr("Wasserwechsel");
    case 7:
        return tr("KH Meterix") + QLatin1Char(' ') + tr("Messungsvorgang aktiv");
    case 8:
        return tr("ION Meterix") + QLatin1Char(' ') + tr("Messungsvorgang aktiv");
    case 9:
        return tr("Futterautomat-Alarm");
    case 10:
        return tr("Futterautomat-Warnung");
    default:
        return {};
    }
}

void CConfigPushNotifications::store()
{
    // toInt() gives 0 for text that is no number.
    m_repeatMinutes = m_repeat->text().toInt();
    std::uint32_t* masks[] = {&m_first, &m_second, &m_third};
    for (std::uint32_t* mask : masks)
        *mask = 0;
    for (int row = 0; row < m_list->rowCount(); ++row) {
        // The bit comes from the row's data, not from its position. The highest event number is
        // 10, which gives 0x400 and so fits into 16 bits.
        const auto bit = static_cast<std::uint16_t>(1U << (m_list->rowData(row).toInt() % 32));
        for (int column = 1; column <= 3; ++column) {
            if (m_list->cellText(row, column) == tr("Ja"))
                *masks[column - 1] |= bit;
        }
    }
}
