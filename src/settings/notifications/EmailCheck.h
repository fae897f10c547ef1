#pragma once

// The PC-side e-mail check that a controller's poll runs on its every 51st
// call: which entries are due now for this device, and sending them.
//
// Each device remembers per entry whether it last saw its alarm on, so a
// second alarm entry fires as well and two controllers never trigger each
// other. The list keeps the uncomposed templates; only their schedule state
// changes.

#include "settings/notifications/MailSender.h"

#include <functional>

class CEmail;
class CEmailSettings;
class CQorDevice;

using SendEmailFunction = std::function<notifications::MailResult(const CEmail& composed)>;

// Tests the entries for the device at minute of day `minute` and sends the due ones.
void CheckEmailNotifications(CQorDevice& device, CEmailSettings& settings, int minute,
                             const SendEmailFunction& send);
