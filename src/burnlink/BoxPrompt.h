#pragma once

// The prompt of the Burnlink program: message boxes.
//
// In an unattended run the first reset prompt is also announced by the line
// "reset-prompt" on standard output, and a line "ok" on standard input
// answers it as the OK button would. Every later prompt is the user's.

#include "platform/Prompt.h"

namespace burnlink {

class CBoxPrompt final : public platform::IPrompt
{
public:
    explicit CBoxPrompt(bool announceFirstReset = false) : m_announce(announceFirstReset) {}

    platform::Answer ask(const platform::Message& message) override;
    std::optional<int> choose(const platform::Choice& choice) override;
    std::optional<QString> enterText(const platform::TextRequest& request) override;

private:
    bool m_announce;
    bool m_announced = false;
};

} // namespace burnlink
