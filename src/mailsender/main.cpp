// vivezoreruri: sends one e-mail by SMTP. Exit code 0 when the server took it;
// otherwise the reason goes to standard error.
#include "mailsender/MailArguments.h"
#include "mailsender/SmtpSend.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {
// 2 means that the arguments were unusable and no sending was tried, 1 that the attempt failed.
constexpr int kUsage = 2;
constexpr int kNotSent = 1;
} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    std::optional<mailsender::MailArguments> mail = mailsender::parseArguments(args, error);
    if (!mail) {
        std::cerr << "vivezoreruri: " << error << '\n';
        return kUsage;
    }
    // Standard input is read only when a login needs it, so a run without -auth does not wait for
    // a line.
    if (mail->authenticate && mail->passwordFromInput) {
        std::string line;
        std::getline(std::cin, line);
        // getline removes only the line feed; the CR of a CR LF line end would otherwise become
        // part of the password.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        mail->password = line;
    }
    mailsender::SendOptions options;
    if (const char* ca = std::getenv("NEREVO_MAIL_CA_FILE"); ca != nullptr)
        options.caFile = ca;
    if (!mailsender::sendMail(*mail, options, error)) {
        std::cerr << "vivezoreruri: " << error << '\n';
        return kNotSent;
    }
    return 0;
}
