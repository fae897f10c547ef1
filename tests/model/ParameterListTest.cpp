// Parameter lists without a device: the line grammar, the definition-file
// blocks, the order of the entries and the settings file they make.
#include "model/ParameterArray.h"

#include "platform/Folders.h"
#include "platform/Prompt.h"
#include "platform/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Kind = CParameter::Kind;

// Numbers in list order, so a single comparison checks which entries a list holds and how they are
// sorted.
std::vector<int> numbers(const CParameterArray& list)
{
    std::vector<int> n;
    for (const CParameter& e : list.entries())
        n.push_back(e.number);
    return n;
}

// One line of input and what parsing it must give. Rows that expect a refusal fill the remaining
// fields with placeholders, because the loop compares those only when the expected result is 0.
struct LineCase
{
    const char* line;
    // The exact return of ParseLine: 0 for an accepted line, -2 for the refused ones in this
    // table.
    int result;
    int number;
    const char* name;
    Kind kind;
    double value;
    // Keeps the enclosing quotes of the line, while the escapes \t and \n have already become real
    // characters.
    const char* text;
    QByteArray bytes;
};

TEST(ParameterLine, ParsesEachKindAndRefusesWhatIsNotALine)
{
    // Number reading depends on the process-wide default locale. Under C, 12.5 is read whole and
    // 12,5 ends at 12, which the rows below rely on.
    QLocale::setDefault(QLocale::c());
    // Commas and quotes inside a quoted part do not split it. The two outer fields differ in
    // strictness: a bad parameter number refuses the line, but a value that is no number is
    // accepted as 0. Byte items keep their low eight bits, so 300 becomes 300 - 256 = 44, or 0x2c.
    const LineCase cases[] = {
        {"1,\"a\",5", -2, 0, "", Kind::Number, 0, "", {}}, // seven characters
        {"1, \"a\", 5", 0, 1, "a", Kind::Number, 5, "", {}},
        {"905, \"Logo, Modus\", 460", 0, 905, "Logo, Modus", Kind::Number, 460, "", {}},
        {"18032, \"Kanal\", \"Blau, kalt\"", 0, 18032, "Kanal", Kind::Text, 0, "\"Blau, kalt\"", {}},
        {"18032, \"Kanal\", \"Say \"hi\", ok\"", 0, 18032, "Kanal", Kind::Text, 0, "\"Say \"hi\", ok\"", {}},
        {"18032, \"Kanal\", \"a\\tb\\nc\"", 0, 18032, "Kanal", Kind::Text, 0, "\"a\tb\nc\"", {}},
        {"10391, \"Bytes\", {1, 2, 300}", 0, 10391, "Bytes", Kind::Bytes, 0, "",
         QByteArray("\x01\x02\x2c", 3)},
        {"100, \"Wert\", 12.5", 0, 100, "Wert", Kind::Number, 12.5, "", {}},
        {"100, \"Wert\", 12,5", 0, 100, "Wert", Kind::Number, 12, "", {}},
        {"100, \"Wert\", abc", 0, 100, "Wert", Kind::Number, 0, "", {}},
        // A number that is not one, or wider than 16 bits, would address another parameter.
        {"65539, \"Reset\", 0", -2, 0, "", Kind::Number, 0, "", {}},
        {"12abc, \"Name\", 0", -2, 0, "", Kind::Number, 0, "", {}},
        {"-1, \"Name\", 0", -2, 0, "", Kind::Number, 0, "", {}},
        {"100, \"only two\"", -2, 0, "", Kind::Number, 0, "", {}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.line);
        CParameter e;
        ASSERT_EQ(e.ParseLine(QString::fromUtf8(c.line)), c.result);
        // A refused line has only its return code to check.
        if (c.result != 0)
            continue;
        EXPECT_EQ(e.number, c.number);
        EXPECT_EQ(e.name, QString::fromUtf8(c.name));
        EXPECT_EQ(e.kind, c.kind);
        EXPECT_DOUBLE_EQ(e.value, c.value);
        EXPECT_EQ(e.text, QString::fromUtf8(c.text));
        EXPECT_EQ(e.bytes, c.bytes);
    }
}

TEST(ParameterLine, ADecimalCommaLocaleReadsTheWholeNumberOnly)
{
    // With German as the default the point is no decimal sign, so the value ends at 12, yet the
    // line is still accepted.
    QLocale::setDefault(QLocale(QLocale::German));
    CParameter e;
    ASSERT_EQ(e.ParseLine(QStringLiteral("100, \"Wert\", 12.5")), 0);
    EXPECT_DOUBLE_EQ(e.value, 12);
    // The default locale outlives the test, so it is set back for those that run later in the
    // process.
    QLocale::setDefault(QLocale::c());
}

TEST(ParameterLine, EveryKindSurvivesFormatAndParse)
{
    CParameter number;
    number.number = 905;
    number.name = QStringLiteral("Logo");
    number.value = 460;
    CParameter text;
    text.number = 18032;
    text.name = QStringLiteral("Kanal");
    text.kind = Kind::Text;
    // Combines what could break a line apart: a real line break, a comma, inner quotes and more
    // than 300 characters. The outer quotes belong to the stored text.
    text.text = QStringLiteral("\"Zeile 1\nZeile 2, \"x\" ") + QString(300, u'a') + u'"';
    CParameter bytes;
    bytes.number = 10391;
    bytes.name = QStringLiteral("Werte");
    bytes.kind = Kind::Bytes;
    // The length is given because the first byte is zero; without it the array would end there and
    // be empty.
    bytes.bytes = QByteArray("\x00\x04\xff", 3);
    EXPECT_EQ(number.FormatLine(), QStringLiteral("905, \"Logo\", 460"));
    EXPECT_EQ(bytes.FormatLine(), QStringLiteral("10391, \"Werte\", {0, 4, 255}"));
    // An entry must stay on one line, so the break has to be written as an escape that ParseLine
    // turns back.
    EXPECT_FALSE(text.FormatLine().contains(u'\n'));
    for (const CParameter& e : {number, text, bytes}) {
        CParameter back;
        ASSERT_EQ(back.ParseLine(e.FormatLine()), 0) << e.FormatLine().toStdString();
        EXPECT_EQ(back.number, e.number);
        EXPECT_EQ(back.kind, e.kind);
        EXPECT_EQ(back.value, e.value);
        EXPECT_EQ(back.text, e.text);
        EXPECT_EQ(back.bytes, e.bytes);
    }
}

TEST(DefinitionFile, BlocksExpandByBankAndElement)
{
    CParameterArray list;
    // LoadFromLines returns nothing on success and the number of the bad line otherwise, hence the
    // ASSERT_FALSE. An element's number is base + bank x 1000 + element x BLOCKSIZE: the last is
    // 100 + 1 x 1000 + 2 x 10 = 1120, and its name ends in bank 1, element 2.
    ASSERT_FALSE(list.LoadFromLines({QStringLiteral("[STARTBLOCK]"), QStringLiteral("BLOCKCOUNT=3"),
                                     QStringLiteral("BLOCKSIZE = 10"), QStringLiteral("BANKCOUNT=2"),
                                     QStringLiteral("100, \"Timer\", 0"), QStringLiteral("[ENDBLOCK]")}));
    EXPECT_EQ(numbers(list), (std::vector<int>{100, 110, 120, 1100, 1110, 1120}));
    EXPECT_EQ(list.at(0).name, QStringLiteral("Timer - 0 - 0"));
    EXPECT_EQ(list.at(5).name, QStringLiteral("Timer - 1 - 2"));

    // The other spelling of the markers works too. RESOURCECOUNT cuts the 2 x 3 elements to the
    // first four, counted bank by bank, so 1110 and 1120 are missing. That also shows that loading
    // replaces the earlier content. The blank line is skipped, and 7 is sorted to the front
    // although it comes last.
    ASSERT_FALSE(list.LoadFromLines({QStringLiteral("[BLOCKSTART]"), QStringLiteral("BLOCKCOUNT=3"),
                                     QStringLiteral("BLOCKSIZE=10"), QStringLiteral("BANKCOUNT=2"),
                                     QStringLiteral("RESOURCECOUNT=4"), QStringLiteral("100, \"Timer\", 0"),
                                     QStringLiteral("[BLOCKEND]"), QStringLiteral("  "),
                                     QStringLiteral("7, \"Danach\", 1")}));
    EXPECT_EQ(numbers(list), (std::vector<int>{7, 100, 110, 120, 1100}));
}

TEST(DefinitionFile, MalformedFilesStopAtTheBadLine)
{
    struct Case
    {
        QStringList lines;
        // Counted from 1, with marker and setting lines included.
        int badLine{};
        // Entries read before the bad line stay, but a block that is refused adds none, not even
        // the elements whose numbers would fit.
        int entriesKept{};
    };
    // With 70 banks the last number would be 100 + 69 x 1000 = 69100, above 65535. With 65 banks
    // it is 64100 and fits, but 65 x 65535 is over four million entries, so the count itself is
    // refused.
    const Case cases[] = {
        {{QStringLiteral("1, \"a\", 5"), QStringLiteral("[BLOCKEND]")}, 2, 1},
        {{QStringLiteral("# a comment")}, 1, 0},
        {{QStringLiteral("[STARTBLOCK]"), QStringLiteral("BLOCKCOUNT=many")}, 2, 0},
        {{QStringLiteral("[STARTBLOCK]"), QStringLiteral("BLOCKCOUNT=-1")}, 2, 0},
        // Elements beyond the 16-bit numbers, and a count without end.
        {{QStringLiteral("[STARTBLOCK]"), QStringLiteral("BANKCOUNT=70"), QStringLiteral("100, \"x\", 0")},
         3,
         0},
        {{QStringLiteral("[STARTBLOCK]"), QStringLiteral("BLOCKSIZE=0"), QStringLiteral("BLOCKCOUNT=65535"),
          QStringLiteral("BANKCOUNT=65"), QStringLiteral("100, \"x\", 0")},
         5,
         0},
        // A byte item beyond any whole number.
        {{QStringLiteral("7, \"a\", 1"),
          QStringLiteral("10391, \"Werte\", {1, 222222222222222222222222222222222222222}")},
         2,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.join(u'|').toStdString());
        CParameterArray list;
        const auto bad = list.LoadFromLines(c.lines);
        // Ends the test before the empty optional could be dereferenced below.
        ASSERT_TRUE(bad.has_value());
        EXPECT_EQ(*bad, c.badLine);
        EXPECT_EQ(list.GetSize(), c.entriesKept);
    }
}

// A block of many entries, as a hostile file could hold, loads in one pass
// and in the order that adding them one by one gives.
TEST(DefinitionFile, LargeBlockKeepsTheOrderOfEqualNumbers)
{
    // BLOCKSIZE=0 gives all elements of a bank the same number, so only their names show the
    // order. Equal numbers keep the order of the file: the earlier entry 5 is at index 0, bank 0
    // fills 1 to 30000, and bank 1 starts at 30001 with 5 + 1000.
    CParameterArray list;
    ASSERT_FALSE(list.LoadFromLines({QStringLiteral("5, \"Vorher\", 1"), QStringLiteral("[STARTBLOCK]"),
                                     QStringLiteral("BLOCKCOUNT=30000"), QStringLiteral("BLOCKSIZE=0"),
                                     QStringLiteral("BANKCOUNT=2"), QStringLiteral("5, \"Block\", 0"),
                                     QStringLiteral("[ENDBLOCK]")}));
    // The second bank lies 1000 above the first.
    ASSERT_EQ(list.GetSize(), 1 + 2 * 30000);
    EXPECT_EQ(list.at(0).name, QStringLiteral("Vorher"));
    EXPECT_EQ(list.at(1).name, QStringLiteral("Block - 0 - 0"));
    EXPECT_EQ(list.at(30000).name, QStringLiteral("Block - 0 - 29999"));
    EXPECT_EQ(list.at(30001).number, 1005);
    EXPECT_EQ(list.at(30001).name, QStringLiteral("Block - 1 - 0"));
}

TEST(ParameterFile, SavedAscendingWithCrLfAndLoadedBack)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("in.def"));
    QFile f(source);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(platform::textFileBytes(
        {QStringLiteral("300, \"Dritte\", 3"), QStringLiteral("18032, \"Kanal\", \"Grün\""),
         QStringLiteral("200, \"Zweite\", 2"), QStringLiteral("100, \"Erste\", 1")}));
    // Closing flushes the bytes to disk before the list opens the same path.
    f.close();

    CParameterArray list;
    ASSERT_TRUE(list.LoadFromFile(source));
    EXPECT_EQ(numbers(list), (std::vector<int>{100, 200, 300, 18032}));
    const QString saved = dir.filePath(QStringLiteral("out.par"));
    ASSERT_TRUE(list.SaveToFile(saved));
    QFile out(saved);
    // Opened without text mode, so the CR LF pairs reach the comparison untranslated.
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    // The last line ends in CR LF as well, and the ü is the single Windows-1252 byte 0xFC.
    EXPECT_EQ(out.readAll(), QByteArray("100, \"Erste\", 1\r\n200, \"Zweite\", 2\r\n300, \"Dritte\", 3\r\n"
                                        "18032, \"Kanal\", \"Gr\xfcn\"\r\n"));
}

TEST(ParameterFile, AskedForThePathAndReportsWhatFailed)
{
    platform::ScriptedPrompt prompt;
    platform::ScopedPrompt use(prompt);
    QTemporaryDir dir;
    CParameterArray list;
    CParameter e;
    e.number = 2;
    e.name = QStringLiteral("Typ");
    e.value = 10;
    list.AddSorted(e);

    // The answer is queued before the call; an empty path is what makes SaveToFile ask for one.
    prompt.pickFile(std::nullopt); // cancelled
    EXPECT_FALSE(list.SaveToFile(QString()));
    // Cancelling fails the save without a further message.
    ASSERT_EQ(prompt.asked().size(), 1U);
    const auto& request = std::get<platform::FileRequest>(prompt.asked().front());
    EXPECT_TRUE(request.save);
    EXPECT_EQ(request.defaultName, QStringLiteral("SMS-Modul"));

    // Drops the questions recorded so far, so the ids below belong to the second save alone.
    prompt.clear();
    prompt.pickFile(dir.path()); // a folder, not a file
    EXPECT_FALSE(list.SaveToFile(QString()));
    // First the question for the path, then the message that follows the failed write.
    EXPECT_EQ(prompt.askedIds(), (std::vector<int>{243, 180}));

    prompt.clear();
    EXPECT_FALSE(list.LoadFromFile(dir.filePath(QStringLiteral("missing.def"))));
    EXPECT_TRUE(prompt.asked().empty()); // the caller tells the user
}

TEST(DefinitionFile, NamedAfterModelAndFirmware)
{
    // Type code first, firmware second; the firmware goes into the name unchanged after the V. The
    // folder is separated by a backslash within the returned string.
    EXPECT_EQ(model::definitionFileName(23, 743), QStringLiteral("ParaDefs\\ParaList_V743_Vantorix4.def"));
    EXPECT_EQ(model::definitionFileName(13, 650), QStringLiteral("ParaDefs\\ParaList_V650_Vantorix3A.def"));
    EXPECT_EQ(model::definitionFileName(53, 140),
              QStringLiteral("ParaDefs\\ParaList_V140_QorDoserMaxi22.def"));
    EXPECT_EQ(model::definitionFileName(10, 100), std::nullopt); // a station has no settings of its own
    // Takes the firmware alone, as the module part of this name is fixed.
    EXPECT_EQ(model::smsDefinitionFileName(301), QStringLiteral("ParaDefs\\ParaList_V301_SMS-Module.def"));
}

} // namespace
