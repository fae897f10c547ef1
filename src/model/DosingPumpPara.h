#pragma once

// One dosing pump of a controller (Vantorix 3 or 4), and the shared plan and
// live-value handling of the Raror pumps that derive from it.

#include "model/Pumptime.h"
#include "model/Read.h"
#include "model/Resource.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class CDosingPumpPara : public CResource
{
public:
    virtual bool Read();
    virtual bool Write();
    bool Update() override;
    [[nodiscard]] Kind kind() const override { return Kind::DosingPump; }

    // Bit 13 of word A as the program holds it (bit 2 of the device's word),
    // read or written alone: the controller's display shows this pump.
    // NotAvailable when the element has no parameter; otherwise the code of the exchange.
    [[nodiscard]] model::Read<bool> ReadDisplayFlag() const;
    devlink::BusCode WriteDisplayFlag(bool shown);

    void RemoveInvalidTimes();
    void SortTimes();

    std::vector<CPumptime> plan;
    std::uint16_t wordA = 0; // held order, see PumpWords.h
    std::uint16_t wordB = 0x1FFB;
    QString description;
    QString name;
    double value1 = 0;
    double value2 = 0;
    QString remainingTime;
    std::int64_t liveValue = 0;

protected:
    // The live refresh shared by both pump classes: generic 294 and 295 at the
    // dosing live block's offset.
    bool updateLive();
};

// One pump of a Raror 2 or Raror 3.
class CQorDoser2DosingPumpPara : public CDosingPumpPara
{
public:
    bool Read() override;
    bool Write() override { return WriteSettings(); }
    bool WriteSettings();
    bool WriteMode();
    bool Update() override;
    [[nodiscard]] Kind kind() const override { return Kind::DoserPump; }

    std::uint8_t modeByte = 0; // held order
};
