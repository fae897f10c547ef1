/*
 * Holds two fixed tables of device kinds and hands them out as read-only spans. Each entry ties
 * its texts and picture to the family and type code that go with it. The texts are only marked for
 * translation here, so whoever shows them must translate them in the "DeviceKinds" context.
 */
#include "shell/DeviceKinds.h"

#include <QtGlobal>

#include <array>

namespace {

// Type codes: 50 QorDoser 2, 51 Raror Maxi, 59 Raror 3, 32 the Halvaro edition.
constexpr std::array<DeviceKind, 9> kChooser{{
    {nullptr, QT_TRANSLATE_NOOP("DeviceKinds", "Kelvra KV6"), "devices/kelvra-kv6.svg", 1, 255},
    {nullptr, QT_TRANSLATE_NOOP("DeviceKinds", "Vantorix 3 / 3.1"), "devices/vantorix-3.svg", 2, 255},
    {nullptr, QT_TRANSLATE_NOOP("DeviceKinds", "Vantorix 4 / 4e"), "devices/vantorix-4.svg", 8, 255},
    {nullptr, QT_TRANSLATE_NOOP("DeviceKinds", "Vantorix Vazu / Light (WiFi)"), "devices/vantorix-vazu.svg",
     6, 255},
    {nullptr, QT_TRANSLATE_NOOP("DeviceKinds", "Kelvra KV7 / KV7 Torsel"), "devices/kelvra-kv7.svg", 7, 255},
    {nullptr, QT_TRANSLATE_NOOP("DeviceKinds", "QorDoser 2 / 2.1 / 2.2 / 2.2e"), "devices/qordoser-2.svg", 4,
     50},
    {nullptr, QT_TRANSLATE_NOOP("DeviceKinds", "Qor Raror 2 / 2.2 Maxi"), "devices/raror-maxi.svg", 4, 51},
    {nullptr, QT_TRANSLATE_NOOP("DeviceKinds", "QorDoser 3"), "devices/raror-3.svg", 10, 59},
    {nullptr, QT_TRANSLATE_NOOP("DeviceKinds", "Halvaro Zephra LED Control"), "devices/halvaro-zephra.svg", 9,
     255},
}};

// The entries differ from kChooser in more than order and button text: QorDoser 2 has type code
// 255 here and 50 there, the Halvaro entry 32 here and 255 there. Family 4 occurs twice, so an
// entry cannot be found by family alone. The size is part of the type: a tenth row would not
// compile, while a missing one would leave a zeroed entry with a null label.
constexpr std::array<DeviceKind, 9> kStart{{
    {QT_TRANSLATE_NOOP("DeviceKinds", "Qor Raror 2"),
     QT_TRANSLATE_NOOP("DeviceKinds", "QorDoser 2 / 2.1 / 2.2 / 2.2e"), "devices/qordoser-2.svg", 4, 255},
    {QT_TRANSLATE_NOOP("DeviceKinds", "Qor Raror 3"), QT_TRANSLATE_NOOP("DeviceKinds", "QorDoser 3"),
     "devices/raror-3.svg", 10, 59},
    {QT_TRANSLATE_NOOP("DeviceKinds", "Qor Raror Maxi"),
     QT_TRANSLATE_NOOP("DeviceKinds", "Qor Raror 2 / 2.2 Maxi"), "devices/raror-maxi.svg", 4, 51},
    {QT_TRANSLATE_NOOP("DeviceKinds", "Vantorix 3"), QT_TRANSLATE_NOOP("DeviceKinds", "Vantorix 3 / 3.1"),
     "devices/vantorix-3.svg", 2, 255},
    {QT_TRANSLATE_NOOP("DeviceKinds", "Vantorix 4"), QT_TRANSLATE_NOOP("DeviceKinds", "Vantorix 4 / 4e"),
     "devices/vantorix-4.svg", 8, 255},
    {QT_TRANSLATE_NOOP("DeviceKinds", "Vantorix Vazu/Light"),
     QT_TRANSLATE_NOOP("DeviceKinds", "Vantorix Vazu / Light"), "devices/vantorix-vazu.svg", 6, 255},
    {QT_TRANSLATE_NOOP("DeviceKinds", "Kelvra KV6"), QT_TRANSLATE_NOOP("DeviceKinds", "Kelvra KV6"),
     "devices/kelvra-kv6.svg", 1, 255},
    {QT_TRANSLATE_NOOP("DeviceKinds", "Kelvra KV7 / KV7 Torsel"),
     QT_TRANSLATE_NOOP("DeviceKinds", "Kelvra KV7 / KV7 Torsel"), "devices/kelvra-kv7.svg", 7, 255},
    {QT_TRANSLATE_NOOP("DeviceKinds", "Halvaro Zephra LED Control"),
     QT_TRANSLATE_NOOP("DeviceKinds", "Halvaro Zephra LED Control"), "devices/halvaro-zephra.svg", 9, 32},
}};

} // namespace

// The table has static storage, so the span stays valid for the whole run of the program.
std::span<const DeviceKind> ChooserDeviceKinds()
{
    return kChooser;
}

// Positions do not carry over from the chooser's span: index 0 is family 4 here and family 1
// there.
std::span<const DeviceKind> StartDeviceKinds()
{
    return kStart;
}
