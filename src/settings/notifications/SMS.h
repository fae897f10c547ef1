#pragma once

// One text message that an SMS module sends by itself: the phone number, the
// text, and the condition and mode that decide when it goes out.

#include <QCoreApplication>
#include <QString>
#include <QTime>

#include <cstdint>
#include <vector>

class CSMS
{
    Q_DECLARE_TR_FUNCTIONS(CSMS)
public:
    static constexpr int kPhoneLength = 20;
    static constexpr int kTextLength = 20;
    static constexpr int kPasswordLength = 4;
    static constexpr int kMaxEntries = 30;

    // Conditions that take no mode.
    static constexpr int kNotAutomatic = 0;
    static constexpr int kCall = 2;
    static constexpr int kAlways = 1;
    static constexpr int kNoAnswer = 3;
    static constexpr int kFirstExternalInput = 10;
    static constexpr int kLastExternalInput = 25;
    // Modes.
    static constexpr int kOnSet = 0;
    static constexpr int kOnClear = 1;
    static constexpr int kCyclic = 2;
    static constexpr int kAtTime = 3;

    QString phone;
    QString text;
    QString password;
    std::uint8_t condition = 0;
    std::uint8_t mode = 0;
    QTime time{0, 0};         // send time (mode 3) or interval (mode 2)
    std::uint8_t address = 1; // the controller's bus address, 1 to 30
    bool statusReport = false;
    std::uint8_t responseTime = 5; // seconds, 1 to 10
    int slot = -1;                 // on the module; -1 while new or changed

    // The list's condition column: "Alarm - gerade neu", or the condition alone for 0 and 2.
    [[nodiscard]] QString GetConditionText() const;

    [[nodiscard]] static QString ConditionText(int condition);
    [[nodiscard]] static QString ModeText(int mode);
    // The conditions in the editor's order; the external inputs only when offered.
    [[nodiscard]] static std::vector<int> Conditions(bool externalInputs);
    // The modes a condition offers, in list order.
    [[nodiscard]] static std::vector<int> ModesFor(int condition);

    bool operator==(const CSMS&) const = default;
};

using CSMSArray = std::vector<CSMS>;

// Keeps a "+" in the first place and the digits, puts a "+" before a number
// that has none, and cuts to 20 characters.
[[nodiscard]] QString NormalizePhoneNumber(const QString& text);
// What the module can send: umlauts and ß spelt out, the characters from
// blank to "z", line feed and carriage return; nothing else. At most 20.
[[nodiscard]] QString ConvertSmsText(const QString& text);
