/*
 * Builds a chip definition from one INI section and checks that its values can be worked with.
 * Load splits the comma lists, pairs start and end addresses by position and then runs check. The
 * first problem found is kept as text and the windows are emptied, so a definition with a problem
 * offers no window to work on. Clock, Baud and Baud2 are parallel lists that share the clock
 * index, which bootBaud and workingBaud look up.
 */
#include "burnlink/ChipDefinition.h"

#include "burnlink/FlashImage.h"

namespace burnlink {

namespace {

// Reads up to the first character that is not a digit: "9600 bps" gives 9600, while an empty or
// non-numeric item gives 0, which check refuses as a baud rate.
int decimalItem(const QString& item)
{
    const QString t = item.trimmed();
    long long n = 0;
    // The limit on n keeps the result at or below 999999999, which fits an int; further digits are
    // ignored.
    for (int i = 0; i < t.size() && t[i].isDigit() && n < 100000000; ++i)
        n = n * 10 + (t[i].unicode() - '0');
    return static_cast<int>(n);
}

// The prefix decides the base: "0x1000" is 4096 and "1000" is one thousand. Window addresses do
// not come through here; Load reads them as hexadecimal with or without the prefix.
std::uint32_t integerValue(const QString& value)
{
    const QString t = value.trimmed();
    if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        return parseHexItem(t);
    return static_cast<std::uint32_t>(decimalItem(t));
}

} // namespace

QStringList splitList(const QString& value)
{
    // Empty items vanish, so a trailing comma adds nothing, but a gap in the middle moves later
    // items forward: "A,,B" has B at index 1. Blanks around an item stay.
    return value.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

std::uint32_t parseHexItem(const QString& item)
{
    int i = 0;
    while (i < item.size() && (item[i] == QLatin1Char(' ') || item[i] == QLatin1Char('\t')))
        ++i;
    if (i + 1 < item.size() && item[i] == QLatin1Char('0') &&
        (item[i + 1] == QLatin1Char('x') || item[i + 1] == QLatin1Char('X')))
        i += 2;
    std::uint32_t n = 0;
    // Stops at the first character that is not a hexadecimal digit, and gives 0 when there is
    // none. Beyond eight digits the top ones are shifted out: "123456789" gives 0x23456789.
    for (; i < item.size(); ++i) {
        const char c = item[i].toLatin1();
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0)
            break;
        n = (n << 4) | static_cast<std::uint32_t>(digit);
    }
    return n;
}

// Tests only that the keys have a value, not that the value makes sense. Baud2 is not in the list
// because workingBaud can do without it.
bool CChipDefinition::HasRequiredKeys(const CIniFile& file, const QString& section)
{
    for (const char* key :
         {"DownloadFile", "LoadAddress", "StartAddress", "EndAddress", "FlashSize", "Clock", "Baud"}) {
        if (file.value(section, QLatin1String(key)).isEmpty())
            return false;
    }
    return true;
}

CChipDefinition CChipDefinition::Load(const CIniFile& file, const QString& section)
{
    CChipDefinition d;
    d.name = section;
    d.downloadFile = file.value(section, QStringLiteral("DownloadFile"));
    d.loadAddress = integerValue(file.value(section, QStringLiteral("LoadAddress")));
    const QStringList starts = splitList(file.value(section, QStringLiteral("StartAddress")));
    const QStringList ends = splitList(file.value(section, QStringLiteral("EndAddress")));
    d.clocks = splitList(file.value(section, QStringLiteral("Clock")));
    for (const QString& b : splitList(file.value(section, QStringLiteral("Baud"))))
        d.baud.push_back(decimalItem(b));
    for (const QString& b : splitList(file.value(section, QStringLiteral("Baud2"))))
        d.baud2.push_back(decimalItem(b));

    if (starts.size() != ends.size()) {
        d.problem =
            QStringLiteral("StartAddress has %1 items and EndAddress %2").arg(starts.size()).arg(ends.size());
    } else if (ends.size() > kMaxWindows) {
        d.problem = QStringLiteral("more than %1 address windows").arg(kMaxWindows);
    } else {
        for (int i = 0; i < ends.size(); ++i) {
            FlashWindow w;
            w.start = parseHexItem(starts[i]);
            w.end = parseHexItem(ends[i]);
            d.windows.push_back(w);
        }
        // Done once all windows are in the list and before check, which hands each finished window
        // to canHold.
        for (FlashWindow& w : d.windows)
            w.base = d.isLinear() ? w.start : 0;
        d.check();
    }
    // Also drops windows that were read correctly, when check objects to something else such as a
    // baud rate.
    if (!d.problem.isEmpty())
        d.windows.clear();
    return d;
}

// Each test returns at once, so problem names the first fault only. The order matters: the test
// for an empty list must come before windows.front() is used.
void CChipDefinition::check()
{
    if (downloadFile.isEmpty()) {
        problem = QStringLiteral("the section has no DownloadFile");
        return;
    }
    if (windows.empty()) {
        problem = QStringLiteral("the section has no address window");
        return;
    }
    for (const FlashWindow& w : windows) {
        if (w.end < w.start) {
            problem = QStringLiteral("an address window ends before it starts");
            return;
        }
        if (!CFlashImage::canHold(isLinear(), windows.front().start, w)) {
            problem = QStringLiteral("the address window %1-%2 lies outside the image buffers")
                          .arg(w.start, 8, 16, QLatin1Char('0'))
                          .arg(w.end, 8, 16, QLatin1Char('0'))
                          .toUpper();
            return;
        }
    }
    if (clocks.isEmpty()) {
        problem = QStringLiteral("the section has no Clock entry");
        return;
    }
    // Spare rates are allowed, missing ones are not: two clocks with a single Baud are refused. An
    // empty Baud2 is valid and means that no separate working rates are given.
    if (baud.size() < static_cast<std::size_t>(clocks.size()) ||
        (!baud2.empty() && baud2.size() < static_cast<std::size_t>(clocks.size()))) {
        problem = QStringLiteral("Baud and Baud2 need a rate for every Clock entry");
        return;
    }
    for (std::size_t i = 0; i < baud.size(); ++i) {
        if (baud[i] <= 0 || (i < baud2.size() && baud2[i] <= 0)) {
            problem = QStringLiteral("a baud rate is not a positive number");
            return;
        }
    }
}

int CChipDefinition::bootBaud(int clockIndex) const
{
    // Returns 0, which is never a valid rate, for an index outside the list, such as -1.
    if (clockIndex < 0 || static_cast<std::size_t>(clockIndex) >= baud.size())
        return 0;
    return baud[static_cast<std::size_t>(clockIndex)];
}

int CChipDefinition::workingBaud(int clockIndex) const
{
    // Without Baud2 the working rate is twice the boot rate, 9600 giving 19200; an index out of
    // range still gives 0.
    if (baud2.empty())
        return bootBaud(clockIndex) * 2;
    if (clockIndex < 0 || static_cast<std::size_t>(clockIndex) >= baud2.size())
        return 0;
    return baud2[static_cast<std::size_t>(clockIndex)];
}

} // namespace burnlink
