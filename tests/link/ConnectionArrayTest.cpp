// Connections.dat: hand-built files of every version, damage, and saving.
#include "Peers.h"

#include "link/ConnectionArray.h"
#include "platform/SafeFile.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

using namespace devlink;
using test::hex;

namespace {

// A record of version 4: COM 3, 38400 baud, address 1, serial, 3000 ms,
// name "A" and address "1.2" as UTF-16, TCP port 10001, SMS search on,
// RS485 delay on, serial number 77, family 8, type code 50.
constexpr const char* kRecordV4 = "03000000 00960000 01000000 00000000 b80b0000"
                                  " fffeff 01 4100"
                                  " fffeff 03 31002e003200"
                                  " 11270000"
                                  " 01 01 4d000000 08 32";

// The first two header bytes are the record count and the format version, and the third is the
// default index. "0204 0100" therefore announces two records of version 4 with record 1 as the
// default.
QByteArray file(const char* headerHex, const char* recordsHex)
{
    return hex(headerHex) + hex(recordsHex);
}

// A failed ASSERT leaves only this helper, so the calling test goes on without its file. The bytes
// are on disk on return because QFile closes when f goes out of scope, and the lists built
// afterwards depend on that.
void write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

} // namespace

// The three records share their first eight fields and differ in what follows, so a field that a
// version lacks must show its default: false for both flags, -1 for the serial number, 255 for the
// family and 0 for the type code.
TEST(ConnectionFile, EveryVersionLoadsItsFieldsAndKeepsDefaultsForTheRest)
{
    // Version 0 holds eight fields; its strings are 8-bit text ("Aä" in Windows-1252).
    const char* v0 = "05000000 80250000 02000000 01000000 d0070000 02 41e4 07 302e302e302e30 11270000";
    // Version 1 adds a single byte, the SMS search flag.
    const char* v1 = "05000000 80250000 02000000 01000000 d0070000 02 41e4 07 302e302e302e30 11270000 01";
    // This form goes on with the RS485 flag, a four-byte serial number (2a 00 00 00 is 42) and one
    // byte for the family. It still has no type code.
    const char* v3 = "05000000 80250000 02000000 01000000 d0070000 02 41e4 07 302e302e302e30 11270000 01 01"
                     " 2a000000 02";
    struct Case
    {
        const char* header;
        const char* record;
        bool sms, rs485;
        int serial, family, type;
    };
    // The second header byte picks the layout: 00, 01 and 03 here.
    const Case cases[] = {
        {"0100 0000", v0, false, false, -1, 255, 0},
        {"0101 0000", v1, true, false, -1, 255, 0},
        {"0103 0000", v3, true, true, 42, 2, 0},
    };
    QTemporaryDir dir;
    // All passes share one folder. Each starts by overwriting the version 4 file that the pass
    // before left behind.
    for (const Case& c : cases) {
        {
            write(dir.filePath(QStringLiteral("Connections.dat")), file(c.header, c.record));
            // The constructor loads the file by itself; no Load call is needed before GetCount.
            // The enclosing block matters too: its end destroys this list, and that save must
            // happen before the second list reads the file.
            CConnectionArray list(dir.path());
            ASSERT_EQ(list.GetCount(), 1) << c.header;
            const CConnection* r = list.GetAt(0);
            EXPECT_EQ(r->comPort, 5);
            EXPECT_EQ(r->baudRate, 9600);
            EXPECT_EQ(r->busAddress, 2);
            EXPECT_EQ(r->interfaceKind, 1);
            EXPECT_EQ(r->timeoutMs, 2000);
            // Byte E4 stands for ä in Windows-1252. Read as UTF-8 it would be an incomplete
            // sequence, so this fails if the old strings go through the wrong decoder.
            EXPECT_EQ(r->name, QStringLiteral("A\u00e4"));
            EXPECT_EQ(r->ipAddress, QStringLiteral("0.0.0.0"));
            EXPECT_EQ(r->tcpPort, 10001);
            EXPECT_EQ(r->smsModuleSearch, c.sms) << c.header;
            EXPECT_EQ(r->rs485Delay, c.rs485) << c.header;
            EXPECT_EQ(r->serialNumber, c.serial) << c.header;
            EXPECT_EQ(r->deviceFamily, c.family) << c.header;
            EXPECT_EQ(r->deviceTypeCode, c.type) << c.header;
        }
        // Saving on destruction rewrote it as version 4, type code 0 kept.
        CConnectionArray again(dir.path());
        EXPECT_EQ(again.ArchiveVersion(), 4);
        ASSERT_EQ(again.GetCount(), 1);
        // No source version here stored a type code, so the 0 has now been written out as a real
        // field and read back.
        EXPECT_EQ(again.GetAt(0)->deviceTypeCode, 0);
    }
}

// Checks reading and writing against each other: a field written in another order, width or string
// form would change the bytes even if the values loaded correctly.
TEST(ConnectionFile, VersionFourRoundTripsByteForByte)
{
    QTemporaryDir dir;
    const QByteArray bytes = file("0104 0000", kRecordV4);
    write(dir.filePath(QStringLiteral("Connections.dat")), bytes);
    CConnectionArray list(dir.path());
    ASSERT_EQ(list.GetCount(), 1);
    const CConnection* r = list.GetAt(0);
    EXPECT_EQ(r->name, QStringLiteral("A"));
    EXPECT_EQ(r->ipAddress, QStringLiteral("1.2"));
    EXPECT_TRUE(r->smsModuleSearch);
    EXPECT_TRUE(r->rs485Delay);
    EXPECT_EQ(r->serialNumber, 77);
    EXPECT_EQ(r->deviceFamily, 8);
    EXPECT_EQ(r->deviceTypeCode, 50);
    // Comparing as spaced hex text makes a mismatch readable in the test output.
    EXPECT_EQ(list.ToBytes().toHex(' '), bytes.toHex(' '));
}

// A record of kRecordV4 is 48 bytes long, so the first one ends at 4 + 48 = 52 and the whole file
// has 100 bytes. Cuts at 0 to 51 must load nothing, and cuts at 52 to 99 must keep exactly one
// record.
TEST(ConnectionFile, CutAtAnyByteKeepsTheWholeRecordsAndSetsTheFileAside)
{
    // The header names record 1 as the default. Once the second record is cut off, that index
    // points past the end, which the check of DefaultIndex below relies on.
    const QByteArray whole = file("0204 0100", kRecordV4) + hex(kRecordV4);
    const qsizetype firstRecordEnd = 4 + hex(kRecordV4).size();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Connections.dat"));
    // The loop stops short of the full size, so every file it writes is incomplete. The first is
    // empty, and that counts as damage too.
    for (qsizetype n = 0; n < whole.size(); ++n) {
        write(path, whole.left(n));
        CConnectionArray list(dir.path());
        EXPECT_EQ(list.GetCount(), n >= firstRecordEnd ? 1 : 0) << n;
        // With no record or one record the bound is 1, so index 1 from the header must not
        // survive. std::max keeps the bound usable for an empty list.
        EXPECT_LT(list.DefaultIndex(), std::max(1, list.GetCount())) << n;
        EXPECT_FALSE(list.LastError().isEmpty()) << n;
        ASSERT_TRUE(list.Save()) << n;
        // The damaged file was set aside, not overwritten.
        QFile aside(path + QStringLiteral(".damaged"));
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly)) << n;
        EXPECT_EQ(aside.readAll(), whole.left(n)) << n;
        aside.close();
        // Removed so that the next pass cannot mistake this copy for its own.
        aside.remove();
    }
}

// The length is stored in widening steps: FF says that two bytes follow, and FFFF there says that
// four follow. Only two bytes of text come after the claimed length, so the loader has to check it
// against what is left in the file instead of reserving room for it.
TEST(ConnectionFile, AStringLongerThanTheFileIsDamage)
{
    QTemporaryDir dir;
    // The name claims 0xFFFFFFFF UTF-16 units.
    write(dir.filePath(QStringLiteral("Connections.dat")),
          file("0104 0000", "03000000 00960000 01000000 00000000 b80b0000 fffeff ff ffff ffffffff 4100"));
    CConnectionArray list(dir.path());
    EXPECT_FALSE(list.Load());
    EXPECT_EQ(list.GetCount(), 0);
}

TEST(ConnectionFile, SavingWritesTheVersionCountAndDefaultIndex)
{
    QTemporaryDir dir;
    CConnectionArray list(dir.path());
    // An empty list still has its four header bytes: count 0, version 4, default index 0.
    EXPECT_EQ(list.ToBytes(), hex("00040000"));
    auto r = std::make_unique<CConnection>();
    // 300 characters do not fit a one-byte length, which forces the two-byte form: 300 is 0x012C,
    // stored as 2C 01. The name starts at offset 24, after the 4 header bytes and five four-byte
    // fields.
    r->name = QString(300, QLatin1Char('x'));
    ASSERT_TRUE(list.Add(std::move(r)));
    // The name's length prefix: FF, FE FF, FF, 2C 01.
    EXPECT_EQ(list.ToBytes().mid(24, 6), hex("FFFEFFFF2C01"));
    ASSERT_TRUE(list.Save());
    QFile f(list.FilePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().left(4), hex("01040000"));
}

// An index past the end is repaired, not treated as damage: with one record, index 1 becomes 0 and
// Load still succeeds.
TEST(ConnectionFile, ADefaultIndexBeyondTheCountLoadsAsZero)
{
    QTemporaryDir dir;
    write(dir.filePath(QStringLiteral("Connections.dat")), file("0104 0100", kRecordV4));
    CConnectionArray list(dir.path());
    EXPECT_TRUE(list.Load());
    EXPECT_EQ(list.DefaultIndex(), 0);
}

TEST(ConnectionFile, AFailedSaveSaysWhy)
{
    QTemporaryDir dir;
    // A data folder that is a file cannot hold the list.
    write(dir.filePath(QStringLiteral("blocked")), "x");
    CConnectionArray list(dir.filePath(QStringLiteral("blocked")));
    EXPECT_FALSE(list.Save());
    EXPECT_FALSE(list.LastError().isEmpty());
}

TEST(ConnectionList, NamesAreExactAndTheListHoldsAtMost255)
{
    QTemporaryDir dir;
    CConnectionArray list(dir.path());
    auto model = [](std::uint8_t, std::uint8_t) { return QStringLiteral("X"); };
    // Leaves a gap at 2, which tells a search for the lowest free number apart from one that
    // counts the records or adds one to the highest.
    for (int n : {1, 3}) {
        auto r = std::make_unique<CConnection>();
        r->name = QStringLiteral("X Verbindung%1").arg(n);
        ASSERT_TRUE(list.Add(std::move(r)));
    }
    EXPECT_EQ(list.MakeUniqueName(8, 0, model), QStringLiteral("X Verbindung2"));
    // Without a model function the model part is empty, but the space after it stays.
    EXPECT_EQ(list.MakeUniqueName(8, 0, {}), QStringLiteral(" Verbindung1"));
    EXPECT_NE(list.FindByName(QStringLiteral("X Verbindung1")), nullptr);
    // The search is case-sensitive, so names that differ only in case are different names.
    EXPECT_EQ(list.FindByName(QStringLiteral("x verbindung1")), nullptr);

    // Add refuses a name that is already in the list; names have to stay unique for FindByName to
    // be unambiguous.
    auto duplicate = std::make_unique<CConnection>();
    duplicate->name = QStringLiteral("X Verbindung1");
    EXPECT_FALSE(list.Add(std::move(duplicate)));

    // Two records are in the list already, so this adds the names "2" to "254" and fills it to
    // 255. None of them repeats, as a duplicate would be refused before the limit is reached.
    for (int n = list.GetCount(); n < CConnectionArray::kMaxConnections; ++n) {
        auto r = std::make_unique<CConnection>();
        r->name = QString::number(n);
        ASSERT_TRUE(list.Add(std::move(r)));
    }
    auto extra = std::make_unique<CConnection>();
    extra->name = QStringLiteral("one too many");
    EXPECT_FALSE(list.Add(std::move(extra)));
    EXPECT_EQ(list.GetCount(), 255);
    // The count takes one byte in the file, and FF is the highest it can hold. A list of 256 would
    // be saved as 0.
    EXPECT_EQ(list.ToBytes().left(2), hex("FF04"));

    // Removing the last record while it is the default would leave index 254 past the end, so the
    // default goes back to 0.
    list.SetDefaultIndex(254);
    list.RemoveAt(254);
    EXPECT_EQ(list.DefaultIndex(), 0);
}

TEST(ConnectionRecord, BaudTextAndDefaults)
{
    CConnection c;
    EXPECT_EQ(c.name, QStringLiteral("Verbindung"));
    EXPECT_EQ(c.GetBaudText(), QStringLiteral("38400"));
    // With interface kind 1 the text is a placeholder, although a valid rate is set.
    c.interfaceKind = 1;
    c.baudRate = 9600;
    EXPECT_EQ(c.GetBaudText(), QStringLiteral("---"));
}

TEST(ConnectionList, TheDefaultFollowsItsRecordThroughRemovalAndMoves)
{
    struct Case
    {
        const char* what;
        // Applied to the list A, B, C, D while C, at index 2, is the default.
        std::function<void(CConnectionArray&)> change;
        const char* defaultName;
    };
    // The index has to change whenever C changes its place: removing A shifts C from 2 to 1, and
    // moving C to the front makes it 0. Only removing C itself gives the default up, and it falls
    // to the first record, A.
    const Case cases[] = {
        {"remove a record before it", [](CConnectionArray& l) { l.RemoveAt(0); }, "C"},
        {"remove a record after it", [](CConnectionArray& l) { l.RemoveAt(3); }, "C"},
        {"remove the default itself", [](CConnectionArray& l) { l.RemoveAt(2); }, "A"},
        {"move it to the front", [](CConnectionArray& l) { l.Move(2, 0); }, "C"},
        {"move it to the end", [](CConnectionArray& l) { l.Move(2, 3); }, "C"},
        {"move one from before it to behind it", [](CConnectionArray& l) { l.Move(0, 3); }, "C"},
        {"move one from behind it to before it", [](CConnectionArray& l) { l.Move(3, 0); }, "C"},
        {"move two others past each other", [](CConnectionArray& l) { l.Move(0, 1); }, "C"},
    };
    // A fresh folder for each case keeps a list saved by one case from being loaded by the next.
    for (const Case& c : cases) {
        QTemporaryDir dir;
        CConnectionArray list(dir.path());
        for (const char* name : {"A", "B", "C", "D"}) {
            auto r = std::make_unique<CConnection>();
            r->name = QString::fromLatin1(name);
            ASSERT_TRUE(list.Add(std::move(r)));
        }
        list.SetDefaultIndex(2);
        c.change(list);
        ASSERT_NE(list.DefaultConnection(), nullptr) << c.what;
        // Compared by name, because the index is expected to differ between the cases.
        EXPECT_EQ(list.DefaultConnection()->name, QString::fromLatin1(c.defaultName)) << c.what;
    }
}
