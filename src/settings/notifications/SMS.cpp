/*
 * Turns the condition and mode numbers of a text message into display text, lists the choices for
 * them, and reduces phone numbers and texts to what is allowed. Numbers without a meaning give an
 * empty string. Both converters filter first and cut last, so the limits count converted
 * characters.
 */
#include "settings/notifications/SMS.h"

QString CSMS::ConditionText(int condition)
{
    // The inputs are shown counted from 1: condition 5 is input 1 and 8 is input 4; below, 10 is
    // external input 1 and 25 is 16.
    if (condition >= 5 && condition <= 8)
        return tr("Digitaler Eingang") + QLatin1Char(' ') + QString::number(condition - 4);
    if (condition >= kFirstExternalInput && condition <= kLastExternalInput)
        return tr("Externer dig. Eingang") + QLatin1Char(' ') + QString::number(condition - 9);
    switch (condition) {
    case kNotAutomatic:
        return tr("Nicht automatisch senden");
    case kAlways:
        return tr("Immer");
    case kCall:
        return tr("Anruf");
    case kNoAnswer:
        return tr("Vantorix antwortet nicht");
    case 4:
        return tr("Alarm");
    case 9:
        return tr("Stromausfall");
    default:
        return {};
    }
}

QString CSMS::ModeText(int mode)
{
    switch (mode) {
    case kOnSet:
        return tr("gerade neu");
    case kOnClear:
        return tr("gerade vorüber");
    case kCyclic:
        return tr("zyklisch");
    case kAtTime:
        return tr("zu best. Zeit");
    default:
        return {};
    }
}

QString CSMS::GetConditionText() const
{
    QString text = ConditionText(condition);
    if (condition != kNotAutomatic && condition != kCall)
        text += QStringLiteral(" - ") + ModeText(mode);
    return text;
}

std::vector<int> CSMS::Conditions(bool externalInputs)
{
    std::vector<int> list = {kNotAutomatic, kCall, kAlways, kNoAnswer, 4, 5, 6, 7, 8, 9};
    if (externalInputs) {
        for (int c = kFirstExternalInput; c <= kLastExternalInput; ++c)
            list.push_back(c);
    }
    return list;
}

std::vector<int> CSMS::ModesFor(int condition)
{
    if (condition == kNotAutomatic || condition == kCall)
        return {};
    // This condition has no moment of setting or clearing, so only the two time-based modes
    // remain.
    if (condition == kAlways)
        return {kCyclic, kAtTime};
    return {kCyclic, kAtTime, kOnSet, kOnClear};
}

QString NormalizePhoneNumber(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A "+" counts only as the very first character; " +49 171" loses it here, keeps 49171 and
        // gets a new one below.
        const char16_t c = text.at(i).unicode();
        if ((c == u'+' && i == 0) || (c >= u'0' && c <= u'9'))
            out.append(QChar(c));
    }
    // Input without a digit or a leading "+" stays empty rather than becoming a lone "+".
    if (!out.isEmpty() && !out.startsWith(QLatin1Char('+')))
        out.prepend(QLatin1Char('+'));
    // The "+" takes one of the 20 places, which leaves 19 digits.
    return out.left(CSMS::kPhoneLength);
}

QString ConvertSmsText(const QString& text)
{
    QString out;
    for (const char32_t c : text.toUcs4()) {
        switch (c) {
        case U'Ä':
            out += QStringLiteral("Ae");
            break;
        case U'Ö':
            out += QStringLiteral("Oe");
            break;
        case U'Ü':
            out += QStringLiteral("Ue");
            break;
        case U'ß':
            out += QStringLiteral("ss");
            break;
        case U'ä':
            out += QStringLiteral("ae");
            break;
        case U'ö':
            out += QStringLiteral("oe");
            break;
        case U'ü':
            out += QStringLiteral("ue");
            break;
        default:
            if ((c >= 32 && c <= 122) || c == U'\n' || c == U'\r')
                out.append(QChar(static_cast<char16_t>(c)));
            break;
        }
    }
    // The cut can split a spelt-out letter: 19 letters and "ß" make 21 characters, and only one
    // "s" stays.
    return out.left(CSMS::kTextLength);
}
