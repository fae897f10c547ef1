/*
 * Looks up LED colour names in one table indexed by type, and fills lists with either those names
 * or splitter channels. The public functions check the range before the lookup, and the
 * translation happens at each call, so no translated text is stored here.
 */
#include "link/util/LedColours.h"

#include "link/util/MyString.h"

#include <QCoreApplication>

namespace devlink {

namespace {

// Indexed by type; empty entries have no name.
const char* const kNames[] = {
    QT_TRANSLATE_NOOP("LedColours", "RGB rot"),
    QT_TRANSLATE_NOOP("LedColours", "RGB grün"),
    QT_TRANSLATE_NOOP("LedColours", "RGB blau"),
    QT_TRANSLATE_NOOP("LedColours", "Tageslichtweiß"),
    QT_TRANSLATE_NOOP("LedColours", "Natürlichweiß"),
    QT_TRANSLATE_NOOP("LedColours", "Kaltweiß"),
    QT_TRANSLATE_NOOP("LedColours", "Kühlweiß"),
    QT_TRANSLATE_NOOP("LedColours", "Royalblau"),
    QT_TRANSLATE_NOOP("LedColours", "Hyperviolett"),
    QT_TRANSLATE_NOOP("LedColours", "Tiefblau"),
    QT_TRANSLATE_NOOP("LedColours", "Blau"),
    QT_TRANSLATE_NOOP("LedColours", "Indigo"),
    QT_TRANSLATE_NOOP("LedColours", "Kobaltblau"),
    QT_TRANSLATE_NOOP("LedColours", "Azurblau"),
    QT_TRANSLATE_NOOP("LedColours", "Photoweiß blau"),
    QT_TRANSLATE_NOOP("LedColours", "Photoweiß rot"),
    QT_TRANSLATE_NOOP("LedColours", "UVA"),
    QT_TRANSLATE_NOOP("LedColours", "Hyperrot"),
    "",
    "",
    QT_TRANSLATE_NOOP("LedColours", "Tiefgrün"),
    QT_TRANSLATE_NOOP("LedColours", "Gelb"),
    QT_TRANSLATE_NOOP("LedColours", "Rot"),
    QT_TRANSLATE_NOOP("LedColours", "Cyan"),
    QT_TRANSLATE_NOOP("LedColours", "Blau-weiß"),
    QT_TRANSLATE_NOOP("LedColours", "Warmweiß"),
};

// Last valid indexes into kNames: the basic types end at 17, and 25 is the table's last entry.
// Both must move with the table, since they are the only guard against reading past its end.
constexpr int kBasicLast = 17;
constexpr int kLast = 25;

// Expects a type already checked against the table. The unnamed types 18 and 19 return an empty
// text without a translation lookup.
QString name(int type)
{
    const char* n = kNames[type];
    return *n == '\0' ? QString() : QCoreApplication::translate("LedColours", n);
}

} // namespace

QString GetBasicLedColourName(int type)
{
    return type >= 0 && type <= kBasicLast ? name(type) : QString();
}

QString GetLedColourName(int type)
{
    return type >= 0 && type <= kLast ? name(type) : QString();
}

void FillLedColourList(QStringList& list, int mode, bool allTypes)
{
    list.clear();
    if (mode == 1 || mode == 3) {
        // Both lists start at type 0 without gaps, so a row's position is also its type number.
        // Mode 1 ignores `allTypes` and ends at type 9.
        const int last = mode == 3 && allTypes ? kBasicLast : 9;
        for (int t = 0; t <= last; ++t)
            list.append(GetBasicLedColourName(t));
        return;
    }
    // Channels run fastest, so an entry's position is (j - 1) * 7 + (i - 1): "Splitter 2 - Kanal
    // 3" is at index 9 of the 14.
    for (int j = 1; j <= 2; ++j) {
        for (int i = 1; i <= 7; ++i) {
            CMyString splitter(QCoreApplication::translate("LedColours", "Splitter"));
            // This puts the blank before the number, and would replace a number already ending the
            // translated word.
            splitter.SetTrailingNumber(j);
            CMyString channel(QCoreApplication::translate("LedColours", "Kanal"));
            channel.SetTrailingNumber(i);
            list.append(static_cast<const QString&>(splitter) + QStringLiteral(" - ") +
                        static_cast<const QString&>(channel));
        }
    }
}

} // namespace devlink
