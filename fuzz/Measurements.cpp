// Measurement files, as kept for years and appended to.
#include "FuzzSupport.h"

#include "measurement/MeasurementMemory.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::init();
    measurement::CMeasurementMemory memory;
    (void)memory.ReadBytes(fuzz::bytes(data, size));
    return 0;
}
