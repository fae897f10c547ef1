#pragma once

// A prompt for the tests that click through pages: it says no to every
// question and cancels every choice, so that no click destroys what later
// clicks need, and counts what it was asked.

#include "platform/Prompt.h"

#include <optional>

namespace test {

class DecliningPrompt final : public platform::IPrompt
{
public:
    platform::Answer ask(const platform::Message& message) override
    {
        ++asked;
        switch (message.buttons) {
        case platform::Buttons::Ok:
            return platform::Answer::Ok;
        case platform::Buttons::YesNo:
            return platform::Answer::No;
        case platform::Buttons::AbortRetryIgnore:
            return platform::Answer::Abort;
        default:
            return platform::Answer::Cancel;
        }
    }
    std::optional<int> choose(const platform::Choice&) override
    {
        ++asked;
        return std::nullopt;
    }
    std::optional<QString> enterText(const platform::TextRequest&) override
    {
        ++asked;
        return std::nullopt;
    }
    std::optional<QString> chooseFile(const platform::FileRequest&) override
    {
        ++asked;
        return std::nullopt;
    }
    int asked = 0;
};

} // namespace test
