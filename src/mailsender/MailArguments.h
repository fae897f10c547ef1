#pragma once

// The sender's command line:
//   vivezoreruri -v -starttls +cc +bc -q -f FROM -smtp SERVER -port N -t TO[,TO...]
//                -sub SUBJECT -M BODY -attach FILE [-auth -user NAME -pass -]
// "-pass -" reads the password from the first line of standard input, so that
// it never shows in a process list. The certificate authorities are the
// system's, or the file that NEREVO_MAIL_CA_FILE names.

#include <optional>
#include <string>
#include <vector>

namespace mailsender {

struct MailArguments
{
    bool startTls = false;
    std::string from;
    std::string server;
    int port = 25;
    std::vector<std::string> to;
    std::string subject;
    std::string body;
    std::string attachment;
    bool authenticate = false;
    std::string user;
    bool passwordFromInput = false;
    std::string password; // only when given on the line (not Nerevo's way)
};

// The arguments without the program name; nothing, with the reason, when they are unusable.
std::optional<MailArguments> parseArguments(const std::vector<std::string>& args, std::string& error);

} // namespace mailsender
