#pragma once

// One e-mail entry that a controller keeps and sends itself: the recipient,
// the subject, the text with the controller's macros, and when to send it.

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <vector>

class CEmailVantorix
{
    Q_DECLARE_TR_FUNCTIONS(CEmailVantorix)
public:
    static constexpr int kRecipientLength = 32;
    static constexpr int kSubjectLength = 64;
    static constexpr int kTextLength = 256;
    static constexpr int kSegment = 32;

    QString recipient; // empty: a free slot
    QString subject;
    QString text;
    std::uint8_t condition = 0;
    std::uint8_t timing = 0;
    std::uint16_t minutes = 0; // hour x 60 + minute: send time (timing 3) or interval (timing 2)
    std::uint8_t entryFlag = 0;

    // The list's condition text: "Immer - zyklisch", or only the condition's text for condition 0.
    [[nodiscard]] QString GetConditionText() const;

    // The conditions in list order, and the text of one (empty outside the table).
    [[nodiscard]] static std::vector<int> Conditions();
    [[nodiscard]] static QString ConditionText(int condition);
    // The timings offered for a condition, in list order, and the text of one.
    [[nodiscard]] static std::vector<int> TimingsFor(int condition);
    [[nodiscard]] static QString TimingText(int timing);

    bool operator==(const CEmailVantorix&) const = default;
};

using CEmailVantorixArray = std::vector<CEmailVantorix>;
