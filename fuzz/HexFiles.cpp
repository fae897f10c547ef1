// Intel HEX and S-record files for the flash programmer, decoded into the
// image of a small chip.
#include "FuzzSupport.h"

#include "burnlink/FlashImage.h"
#include "burnlink/HexDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::init();
    const QByteArray text = fuzz::bytes(data, size);
    // The two line parsers get the whole input as a single line, line breaks included, with its
    // length passed along.
    burnlink::IntelHexRecord hex;
    (void)burnlink::ParseIntelHexLine(text.constData(), static_cast<std::size_t>(text.size()), hex);
    burnlink::SRecord record;
    (void)burnlink::ParseSRecordLine(text.constData(), static_cast<std::size_t>(text.size()), record);
    const QString path = fuzz::writeInput(data, size, QStringLiteral("image.hex"));
    // The chip is filled in here rather than loaded, so the result depends on the input alone: one
    // window from 0 to 0xFFFF with base 0.
    burnlink::CChipDefinition chip;
    chip.name = QStringLiteral("FUZZ");
    chip.downloadFile = QStringLiteral("FUZZ.BIN");
    chip.windows.push_back({.start = 0, .end = 0xFFFF, .base = 0});
    burnlink::CFlashImage image;
    (void)burnlink::DecodeHexFile(path, chip, 0xFF, image);
    return 0;
}
