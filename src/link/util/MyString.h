#pragma once

// The program's string with its number helpers, and the number formatting
// that every page shares. Numbers follow the user's locale: the decimal point
// is the locale's (a comma on German systems).

#include <QString>

#include <cstdint>

namespace devlink {

class CMyString : public QString
{
public:
    CMyString() = default;
    CMyString(const QString& text) : QString(text) {} // NOLINT: stands wherever a QString does
    CMyString(const char* text) : QString(QString::fromUtf8(text)) {}

    // Replaces a trailing number (and blanks) with one blank and `n`.
    void SetTrailingNumber(int n);
    // The number at the end of the text; 0 when it is glued to a letter.
    [[nodiscard]] double GetTrailingNumber() const;
    // Takes "(<tag>number)" out of the text; `number` is -1 when there is none.
    void ExtractTaggedNumber(CMyString& out, const QString& tag, int& number) const;
    [[nodiscard]] double ToDouble() const;
};

// `value` rounded to `decimals`; with `strip`, trailing zeros (and a point
// left alone at the end) go.
[[nodiscard]] QString FormatNumber(double value, int decimals, bool strip);

// `value` with up to `digits` significant digits and no trailing zeros, as a
// number typed into an edit is shown again ("4.5", "10.8", "9", "1235"): the
// locale's decimal point, no group separators.
[[nodiscard]] QString FormatSignificant(double value, int digits = 15);

// A firmware or module version given in hundredths, as every page shows it:
// two decimals and a point whatever the locale ("7.43", "3.01"). A version
// is a name, not a measured value.
[[nodiscard]] QString FormatVersion(double hundredths);

// The number at the start of the text after blanks, up to the first
// character that cannot belong to it; 0 when there is none.
[[nodiscard]] double StringToDouble(const QString& text);

// Finds "(" followed by `tag` and the next ")": `number` becomes the number
// three characters after the "(", truncated, and the result is the text
// without that part. Otherwise `number` is -1 and the text comes back as it is.
[[nodiscard]] QString ExtractTaggedNumber(const QString& text, const QString& tag, int& number);

// Lower-case hexadecimal, no prefix, no leading zeros.
[[nodiscard]] QString HexText(std::uint32_t value);

// True when `text` equals the 8-bit (Windows-1252) text exactly.
[[nodiscard]] bool TextEquals(const QString& text, const QByteArray& eightBit);

} // namespace devlink
