#pragma once

#include "mailsender/MailArguments.h"

#include <string>

namespace mailsender {

struct SendOptions
{
    std::string caFile; // empty: the system's authorities
    long connectTimeoutSeconds = 20;
    long totalTimeoutSeconds = 60;
};

// Sends the mail; false with the server's or the library's reason.
bool sendMail(const MailArguments& mail, const SendOptions& options, std::string& error);

// "=?UTF-8?B?...?=" for a subject that is not plain ASCII.
[[nodiscard]] std::string encodeHeaderWord(const std::string& utf8);

} // namespace mailsender
