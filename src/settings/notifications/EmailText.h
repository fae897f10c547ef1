#pragma once

// Filling an alarm mail's placeholders with what the controller reports now:
// "[SENSOR<k>]", "[ALARM]", "[SOCKETS1-8]" ... "[SOCKETS57-64]" and "[LEVEL]".
// A value that cannot be known (no sensor, a block the device did not
// describe, a family without sensor texts) reads "---", never an old answer.

#include <QString>

#include <cstdint>
#include <vector>

class CEmail;
class CQorDevice;

namespace notifications {

// The text of one group of eight sockets from `first` (0-based), for example
// "1X 2- 3- 4- 5X 6- 7- 8- "; sockets beyond `on` count as off.
[[nodiscard]] QString socketGroupText(const std::vector<bool>& on, int first);
// One line of the level report for circuit `number` (from 1) and its state byte.
[[nodiscard]] QString levelLine(int number, std::uint8_t state);

} // namespace notifications

// Whether the controller's alarm is on (parameter 10090); false when the read fails.
bool ReadDeviceAlarmState(CQorDevice& device);

// Replaces the placeholders of the entry's text in place; does nothing for a
// device that is absent or not connected.
void ComposeEmailText(CEmail& email, CQorDevice* device);
