#include "controllers/system/ExpansionCardTypes.h"

#include <QString>

namespace cards {

namespace {

constexpr ExpansionCardType kTypes[] = {
    {1, 0, 0, 0, 0, "SERIAL"},
    {2, 0, 0, 0, 0, "WLAN"},
    {3, 0, 0, 0, 0, "LAN"},
    {4, 0, 0, 0, 0, "WiFiLAN"},
    {8, 0, 0, 0, 0, "DALI"},
    {9, 0, 0, 2, 4, "2L4S"},
    {10, 8, 7, 0, 0, "HUMI & TEMP"},
    {12, 10, 10, 0, 0, "ADIN"},
    {11, 0, 0, 4, 0, "4L"},
    {32, 2, 0, 0, 0, "PH"},
    {33, 3, 0, 0, 0, "REDOX"},
    {34, 5, 0, 0, 0, "COND S"},
    {39, 4, 0, 0, 0, "COND F"},
    {44, 11, 0, 0, 0, "COND B"},
    {35, 1, 0, 0, 0, "TEMP"},
    {36, 2, 1, 0, 0, "PH & TEMP"},
    {28, 3, 1, 0, 0, "REDOX & TEMP"},
    {40, 4, 3, 0, 0, "COND F & REDOX"},
    {41, 5, 3, 0, 0, "COND S & REDOX"},
    {38, 5, 2, 0, 0, "COND S & PH"},
    {37, 4, 2, 0, 0, "COND F & PH"},
    {42, 9, 0, 0, 0, "OXYGEN"},
    {43, 2, 3, 0, 0, "PH & REDOX"},
    {48, 0, 0, 0, 0, "VWC"},
    {13, 0, 0, 0, 0, "4LEVEL"},
    {14, 2, 0, 0, 0, "PH & 2LEVEL"},
    {15, 3, 0, 0, 0, "REDOX & 2LEVEL"},
};

} // namespace

const ExpansionCardType* findCardType(int reportedCode)
{
    const int code = (reportedCode >= 16 && reportedCode <= 27) ? reportedCode + 16 : reportedCode;
    for (const ExpansionCardType& t : kTypes) {
        if (t.code == code)
            return &t;
    }
    return nullptr;
}

CExpansionCardSlot slotRecord(int slot, int cardClass, int version, int reportedCode)
{
    CExpansionCardSlot record;
    const ExpansionCardType* type = findCardType(reportedCode);
    if (type == nullptr)
        return record;
    record.firstValue = version;
    record.cardClass = static_cast<std::uint8_t>(cardClass);
    record.cardCode = static_cast<std::uint8_t>(reportedCode);
    record.properties = {type->input1, type->input2, type->oneToTen, type->sockets};
    record.slotNumber = slot;
    return record;
}

} // namespace cards
