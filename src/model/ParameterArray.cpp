/*
 * Converts parameter lists between text and entries kept in ascending order of number, and names
 * the definition file for a device model. Loading runs from LoadFromFile through LoadFromLines,
 * which tracks block state, to ParseLine for each entry line; inside a block, expand multiplies
 * the parsed entry before it is added. Saving takes the reverse path through FormatLines and
 * FormatLine. The sort order is shared state that both adding methods keep and FindParameter
 * depends on for its binary search.
 */
#include "model/ParameterArray.h"

#include "model/QorDevice.h"
#include "platform/Folders.h"
#include "platform/Prompt.h"
#include "platform/SafeFile.h"
#include "platform/Settings.h"
#include "platform/Windows1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <iterator>

using model::Family;

namespace {

// Supplies tr() with the translation context "CParameterArray", which the class itself does not
// declare.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(CParameterArray)
};

// The shortest number line that FormatLine writes, such as 1, "", 5, has exactly 8 characters.
constexpr int kMinimumLine = 8;
constexpr std::uint16_t kTypeCode = 2;
constexpr int kSmsModuleType = 10;
// A block may make at most this many entries of one line.
constexpr qint64 kMostBlockEntries = 65536;

// The settings files' dialogs open in the folder of the last file opened or
// saved, the first time in the user's documents folder (or home).
const QString kSettingsFileFolder = QStringLiteral("SettingsFileFolder");

// The longest prefix of `text` that forms a decimal number, with the user's
// decimal separator; 0 when there is none.
double leadingNumber(const QString& text)
{
    const QChar point = QLocale().decimalPoint().at(0);
    qsizetype i = 0;
    const qsizetype n = text.size();
    QString number;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        number += text[i++];
    qsizetype digits = 0;
    // isDigit() accepts digits of other scripts too, so the code limit keeps the number to ASCII
    // digits.
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
        number += text[i++];
        ++digits;
    }
    if (i < n && text[i] == point) {
        qsizetype j = i + 1;
        QString fraction;
        while (j < n && text[j].isDigit() && text[j].unicode() < 128)
            fraction += text[j++];
        if (!fraction.isEmpty() || digits > 0) {
            number += u'.' + fraction;
            digits += fraction.size();
            i = j;
        }
    }
    if (digits == 0)
        return 0.0;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        QString exponent = QStringLiteral("e");
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            exponent += text[j++];
        const qsizetype start = j;
        while (j < n && text[j].isDigit() && text[j].unicode() < 128)
            exponent += text[j++];
        // An exponent counts only if it has digits. With a point as separator, "12.5e+" therefore
        // gives 12.5.
        if (j > start)
            number += exponent;
    }
    bool ok = false;
    const double v = number.toDouble(&ok);
    // A number too large for a double, such as 1e999, ends as 0 like a text without digits.
    return ok && std::isfinite(v) ? v : 0.0;
}

// A parameter number: the whole field is a decimal number from 0 to 65535.
std::optional<std::uint16_t> parameterNumber(const QString& field)
{
    bool ok = false;
    // Parsing into 64 bits lets a value such as 70000 be recognised and refused instead of
    // wrapping round into the 16-bit range.
    const qint64 n = field.toLongLong(&ok, 10);
    if (!ok || n < 0 || n > 0xFFFF)
        return std::nullopt;
    return static_cast<std::uint16_t>(n);
}

QString unescape(QString text)
{
    text.replace(QStringLiteral("\\t"), QStringLiteral("\t"));
    text.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    text.replace(QStringLiteral("\\r"), QStringLiteral("\r"));
    return text;
}

// A list holds one entry a line, so a line break inside a text has to be written as two visible
// characters or it would cut the entry in two.
QString escape(QString text)
{
    text.replace(u'\t', QStringLiteral("\\t"));
    text.replace(u'\n', QStringLiteral("\\n"));
    text.replace(u'\r', QStringLiteral("\\r"));
    return text;
}

// The length test keeps a single quote character from counting as both the opening and the closing
// one.
bool quoted(const QString& field)
{
    return field.size() >= 2 && field.startsWith(u'"') && field.endsWith(u'"');
}

// The first two fields of a line and where the rest begins.
struct Head
{
    QStringList fields;
    // Stays -1 when the line ends before a second comma.
    qsizetype rest = -1;
};

// Follows the same quote and brace rules as SplitParameterLine but stops after the second comma,
// so the value reaches ParseLine as it stands in the line.
Head splitHead(const QString& line)
{
    Head head;
    bool inQuotes = false;
    bool inBraces = false;
    QString current;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == u'"')
            inQuotes = !inQuotes;
        else if (!inQuotes && c == u'{')
            inBraces = true;
        else if (!inQuotes && c == u'}')
            inBraces = false;
        if (c == u',' && !inQuotes && !inBraces) {
            head.fields << current.trimmed();
            current.clear();
            if (head.fields.size() == 2) {
                head.rest = i + 1;
                return head;
            }
            continue;
        }
        current += c;
    }
    if (!current.isEmpty())
        head.fields << current.trimmed();
    return head;
}

} // namespace

QStringList SplitParameterLine(const QString& line)
{
    QStringList fields;
    bool inQuotes = false;
    bool inBraces = false;
    QString current;
    for (const QChar c : line) {
        if (c == u'"')
            inQuotes = !inQuotes;
        else if (!inQuotes && c == u'{')
            inBraces = true;
        else if (!inQuotes && c == u'}')
            inBraces = false;
        // Commas inside quotes or braces belong to the field: 100, "A, B", {1, 2} gives three
        // fields.
        if (c == u',' && !inQuotes && !inBraces) {
            fields << current.trimmed();
            current.clear();
            continue;
        }
        current += c;
    }
    if (!current.isEmpty())
        fields << current.trimmed();
    return fields;
}

// --- CParameter -------------------------------------------------------------------------

int CParameter::ParseLine(const QString& line)
{
    constexpr int kMalformed = -2;
    if (line.size() < kMinimumLine)
        return kMalformed;
    const Head head = splitHead(line);
    // Both tests are needed: 100, "Name" yields two fields but has no value after them.
    if (head.fields.size() < 2 || head.rest < 0)
        return kMalformed;
    // A quoted value runs to the line's last quote, whatever quotes and
    // commas it holds.
    const QString rest = line.mid(head.rest).trimmed();
    QString value;
    // For a value such as "5" pipe, old" the last quote keeps the text whole, where
    // SplitParameterLine would cut it at the comma.
    if (rest.startsWith(u'"') && rest.lastIndexOf(u'"') > 0) {
        value = rest.left(rest.lastIndexOf(u'"') + 1);
    } else {
        const QStringList fields = SplitParameterLine(rest);
        if (fields.isEmpty())
            return kMalformed;
        value = fields.constFirst();
    }
    // Nothing in the entry has changed up to here. A byte item refused further down leaves it
    // partly filled, so an entry must not be used after -2; LoadFromLines drops it.
    const auto n = parameterNumber(head.fields.at(0));
    if (!n)
        return kMalformed;
    number = *n;
    name = head.fields.at(1);
    if (quoted(name))
        name = name.mid(1, name.size() - 2);

    // Clears what an earlier line may have left, so a reused entry holds data of its new kind
    // only.
    text.clear();
    bytes.clear();
    value = value.trimmed();
    if (value.size() >= 2 && value.startsWith(u'{') && value.endsWith(u'}')) {
        kind = Kind::Bytes;
        this->value = 0.0;
        QString inner = value;
        inner.remove(u'{');
        inner.remove(u'}');
        // Empty braces give no bytes at all, while an item without a number counts as 0: {1,,2}
        // becomes the bytes 1, 0 and 2.
        for (const QString& part : SplitParameterLine(inner)) {
            const double whole = std::trunc(leadingNumber(part));
            // A byte item beyond any whole number is no byte.
            if (!std::isfinite(whole) || std::fabs(whole) > 9.0e18)
                return kMalformed;
            // Only the low eight bits are kept, so 256 becomes 0 and -1 becomes 255. The range
            // test above keeps the conversion to qint64 defined.
            bytes.append(static_cast<char>(static_cast<qint64>(whole) & 0xFF));
        }
    } else if (quoted(value)) {
        kind = Kind::Text;
        text = unescape(value);
        this->value = 0.0;
    } else {
        kind = Kind::Number;
        // An unquoted value that does not begin with a number is no error here; it is stored as 0.
        this->value = leadingNumber(value);
    }
    return 0;
}

QString CParameter::FormatLine() const
{
    QString v;
    switch (kind) {
    case Kind::Number:
        // Written as a whole number without an exponent; a fraction is rounded away.
        v = QString::number(value, 'f', 0);
        break;
    case Kind::Text:
        // The text still carries its own quotes from ParseLine, so none are added, unlike for the
        // name.
        v = escape(text);
        break;
    case Kind::Bytes: {
        QStringList parts;
        // Without the cast a byte of 200 would be written as -56 where char is signed.
        for (const char b : bytes)
            parts << QString::number(static_cast<std::uint8_t>(b));
        v = u'{' + parts.join(QStringLiteral(", ")) + u'}';
        break;
    }
    }
    // Name and value are filled in by one call, so a "%3" inside a name is not taken for the
    // value's place.
    return QStringLiteral("%1, \"%2\", %3").arg(number).arg(name, v);
}

bool CParameter::isIdentity() const
{
    // The name alone decides, not the number, and it must match exactly, including case.
    static const QStringList kNames = {QStringLiteral("CODE_SOFTWAREVERSION"),
                                       QStringLiteral("CODE_FIRMWAREVERSION"),
                                       QStringLiteral("CODE_PRODUCTID"), QStringLiteral("CODE_SERIALNUMBER")};
    return kNames.contains(name);
}

// --- CParameterArray ---------------------------------------------------------------------

CParameterArray::CParameterArray(CQorDevice* device) : m_device(device) {}

// The device is written to here, so it must outlive the list.
CParameterArray::~CParameterArray()
{
    if (m_device)
        m_device->statusPollSuspended = false;
}

void CParameterArray::AddSorted(const CParameter& entry)
{
    // The first entry after every entry with a number not greater: a new
    // number lands after its equals.
    const auto place = std::upper_bound(m_entries.begin(), m_entries.end(), entry.number,
                                        [](std::uint16_t n, const CParameter& e) { return n < e.number; });
    m_entries.insert(place, entry);
}

void CParameterArray::AddAllSorted(std::vector<CParameter> entries)
{
    // As AddSorted one after the other, in one pass: equal numbers keep their order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const CParameter& a, const CParameter& b) { return a.number < b.number; });
    // Kept as an offset, because the insertion may move the vector's storage and invalidate
    // iterators.
    const auto middle = static_cast<std::ptrdiff_t>(m_entries.size());
    m_entries.insert(m_entries.end(), std::make_move_iterator(entries.begin()),
                     std::make_move_iterator(entries.end()));
    // The merge puts older entries before new ones of the same number. A list of 100 and 200 that
    // receives 200 and 150 becomes 100, 150, old 200, new 200.
    std::inplace_merge(m_entries.begin(), m_entries.begin() + middle, m_entries.end(),
                       [](const CParameter& a, const CParameter& b) { return a.number < b.number; });
}

std::optional<CParameter> CParameterArray::FindParameter(std::uint16_t number) const
{
    // Finds the first of several equal numbers. This needs the list in order, so a number must not
    // be changed in place through at() in a way that breaks it. The caller gets a copy, and
    // changing that leaves the list as it was.
    const auto it = std::lower_bound(m_entries.begin(), m_entries.end(), number,
                                     [](const CParameter& e, std::uint16_t n) { return e.number < n; });
    if (it == m_entries.end() || it->number != number)
        return std::nullopt;
    return *it;
}

namespace {

// With these defaults a block without settings adds each of its lines once, in bank 0. A
// resourceCount of 0 means no limit.
struct BlockSettings
{
    qint64 blockSize = 1;
    qint64 blockCount = 1;
    qint64 bankCount = 1;
    qint64 resourceCount = 0;
};

bool isMarker(const QString& line, const char* a, const char* b)
{
    return line == QLatin1String(a) || line == QLatin1String(b);
}

// A block setting; false when the value is no number or out of bounds.
bool applySetting(const QString& line, BlockSettings& s)
{
    QString compact = line;
    compact.remove(u' ');
    compact.remove(u'\t');
    const qsizetype eq = compact.indexOf(u'=');
    const QString key = compact.left(eq);
    bool ok = false;
    const qint64 v = compact.mid(eq + 1).toLongLong(&ok, 10);
    qint64* target = nullptr;
    if (key == QLatin1String("BLOCKCOUNT"))
        target = &s.blockCount;
    else if (key == QLatin1String("BLOCKSIZE"))
        target = &s.blockSize;
    else if (key == QLatin1String("BANKCOUNT"))
        target = &s.bankCount;
    else if (key == QLatin1String("RESOURCECOUNT"))
        target = &s.resourceCount;
    // Tested before the number, so an unknown key passes even when its value is not numeric.
    if (!target)
        return true; // other keys are ignored
    // The upper bound also keeps the products in expand well inside 64 bits. Zero is allowed: with
    // BLOCKCOUNT=0 a line adds no entries.
    if (!ok || v < 0 || v > 0xFFFF)
        return false;
    *target = v;
    return true;
}

// The entries of one line inside a block; false when a number would not fit.
bool expand(const CParameter& line, const BlockSettings& s, CParameterArray& list)
{
    if (s.bankCount * s.blockCount > kMostBlockEntries)
        return false;
    // A line adds all its entries or none.
    std::vector<CParameter> made;
    for (qint64 b = 0; b < s.bankCount; ++b) {
        for (qint64 j = 0; j < s.blockCount; ++j) {
            // The limit counts entries over all banks. The break leaves only the inner loop, but
            // the same test then stops every later bank at its first step.
            if (s.resourceCount != 0 && static_cast<qint64>(made.size()) >= s.resourceCount)
                break;
            const qint64 number = b * 1000 + s.blockSize * j + line.number;
            if (number > 0xFFFF)
                return false;
            CParameter entry = line;
            entry.number = static_cast<std::uint16_t>(number);
            // shownEntryName recognises this " - bank - index" ending and keeps it out of the
            // translation.
            entry.name = QStringLiteral("%1 - %2 - %3").arg(line.name).arg(b).arg(j);
            made.push_back(std::move(entry));
        }
    }
    list.AddAllSorted(std::move(made));
    return true;
}

} // namespace

std::optional<int> CParameterArray::LoadFromLines(const QStringList& lines)
{
    // The old entries go first, so they are lost even when the very first line turns out to be
    // malformed.
    RemoveAll();
    bool inBlock = false;
    BlockSettings settings;
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty())
            continue;
        if (isMarker(line, "[STARTBLOCK]", "[BLOCKSTART]")) {
            inBlock = true;
            // Each block starts from the defaults, so no setting carries over from the block
            // before.
            settings = BlockSettings{};
            continue;
        }
        if (isMarker(line, "[ENDBLOCK]", "[BLOCKEND]")) {
            // An end marker without a start is malformed. The result counts from 1 and includes
            // empty lines, so it matches the line shown in a text editor.
            if (!inBlock)
                return i + 1;
            inBlock = false;
            continue;
        }
        // Settings act on the entry lines that follow them, because each line is expanded as soon
        // as it is read.
        if (inBlock && line.indexOf(u'=') >= 1) {
            if (!applySetting(line, settings))
                return i + 1;
            continue;
        }
        CParameter entry;
        if (entry.ParseLine(line) != 0)
            return i + 1;
        if (!inBlock)
            AddSorted(entry);
        else if (!expand(entry, settings, *this))
            return i + 1;
    }
    return std::nullopt;
}

bool CParameterArray::LoadFromFile(const QString& path)
{
    QString file = path;
    if (file.isEmpty()) {
        platform::FileRequest request;
        request.id = 243;
        request.filter = Texts::tr("Parameterdateien (*.par)");
        request.defaultSuffix = QStringLiteral("par");
        request.directory = platform::userFileFolder(kSettingsFileFolder);
        const auto chosen = platform::prompt().chooseFile(request);
        if (!chosen)
            return false;
        file = *chosen;
        // Only a folder the user picked in the dialog is remembered; a path passed in by the
        // caller leaves it alone.
        platform::rememberUserFileFolder(file, kSettingsFileFolder);
    }
    // Cancelling the dialog returns before this and keeps the old list, while an unreadable file
    // leaves the list empty.
    RemoveAll();
    const auto lines = platform::readTextFile(platform::fromStoredPath(file));
    if (!lines)
        return false;
    if (const auto bad = LoadFromLines(*lines)) {
        platform::tell(
            181,
            Texts::tr("Die Datei \"%1\" ist fehlerhaft (Zeile %2) und wurde nicht vollständig geladen.")
                .arg(QDir::toNativeSeparators(file))
                .arg(*bad),
            platform::Icon::Error);
        return false;
    }
    return true;
}

QStringList CParameterArray::FormatLines() const
{
    QStringList lines;
    for (const CParameter& e : m_entries)
        lines << e.FormatLine();
    return lines;
}

bool CParameterArray::SaveToFile(const QString& path)
{
    QString file = path;
    if (file.isEmpty()) {
        platform::FileRequest request;
        request.id = 243;
        request.save = true;
        request.filter = Texts::tr("Parameterdateien (*.par)");
        request.defaultSuffix = QStringLiteral("par");
        // The suggested name follows the content: entry 2 holding the number 10 gives the SMS
        // module's name, then sensor entries give theirs, and anything else gets the general one.
        const auto type = FindParameter(kTypeCode);
        if (type && type->kind == CParameter::Kind::Number && type->value == kSmsModuleType)
            request.defaultName = Texts::tr("SMS-Modul");
        else if (HasSensorParameters())
            request.defaultName = Texts::tr("Sensordaten");
        else
            request.defaultName = Texts::tr("Einstellungen");
        request.directory = platform::userFileFolder(kSettingsFileFolder);
        const auto chosen = platform::prompt().chooseFile(request);
        if (!chosen)
            return false;
        file = *chosen;
        platform::rememberUserFileFolder(file, kSettingsFileFolder);
    }
    const platform::FileResult written =
        platform::replaceFile(platform::fromStoredPath(file), platform::textFileBytes(FormatLines()));
    if (!written) {
        platform::tell(180,
                       Texts::tr("Die Datei \"%1\" konnte nicht geschrieben werden:\n%2")
                           .arg(QDir::toNativeSeparators(file), written.error),
                       platform::Icon::Error);
        return false;
    }
    return true;
}

bool CParameterArray::HasSensorParameters() const
{
    if (!m_device)
        return false;
    const Family f = m_device->family();
    // The last offset that counts as a sensor setting, which differs by family; other families
    // have no such range and return early.
    int last = 0;
    if (f == Family::Vantorix3 || f == Family::Vazu)
        last = 33;
    else if (f == Family::Vantorix4)
        last = 34;
    else
        return false;
    const BlockDescriptor& d = m_device->block(model::Block::Sensors);
    // A perBank of 0 would make the loop below divide by zero.
    if (!d.valid || d.perBank == 0)
        return false;
    for (int k = 0; k < m_device->capacity.sensors; ++k) {
        // The start of sensor k, with banks 1000 apart as in expand. With 8 sensors a bank and a
        // stride of 40, k = 9 gives 40 + 1000 = 1040, so entries from 1050 to 1073 match when last
        // is 33.
        const int h = (k % d.perBank) * d.stride + (k / d.perBank) * 1000;
        for (const CParameter& e : m_entries) {
            if (e.number >= h + 10 && e.number <= h + last)
                return true;
        }
    }
    return false;
}

// --- definition files ---------------------------------------------------------------------

namespace model {

namespace {

// Ties a range of type codes, both ends included, to the ending of a definition file's name.
struct DefinitionRow
{
    Family family;
    int typeFrom; // -1: any type code of the family
    int typeTo;
    const char* suffix;
};

// The ranges within a family do not overlap, so the order of rows does not affect the result. A
// type code in none of its family's ranges gets no file, so a new model needs a row here.
constexpr DefinitionRow kDefinitionFiles[] = {
    {Family::Vantorix3, 2, 8, "_VantorixII.def"},
    {Family::Vantorix3, 11, 12, "_Vantorix3.def"},
    {Family::Vantorix3, 15, 17, "_Vantorix3.def"},
    {Family::Vantorix3, 13, 14, "_Vantorix3A.def"},
    {Family::Vantorix3, 18, 19, "_Vantorix3T.def"},
    {Family::Vantorix4, 23, 23, "_Vantorix4.def"},
    {Family::Vantorix4, 27, 27, "_Vantorix4e.def"},
    {Family::Vantorix4, 55, 55, "_Vantorix_Torsel.def"},
    {Family::Vantorix4, 58, 58, "_Vantorix_Torsel_LAN.def"},
    {Family::Vazu, -1, -1, "_VantorixMini.def"},
    {Family::Halvaro, -1, -1, "_HalvaroZLC.def"},
    {Family::Raror2, 50, 50, "_QorDoser2.def"},
    {Family::Raror2, 51, 51, "_QorDoserMaxi.def"},
    {Family::Raror2, 52, 52, "_QorDoser22.def"},
    {Family::Raror2, 53, 53, "_QorDoserMaxi22.def"},
    {Family::Raror2, 54, 54, "_QorDoser22e.def"},
    {Family::Raror2, 56, 56, "_QorDoser_Torsel.def"},
    {Family::Raror2, 57, 57, "_QorDoserMaxi_Torsel.def"},
    {Family::Raror3, 59, 59, "_QorDoser3.def"},
    {Family::KelvraKV6, -1, -1, "_KelvraKV6.def"},
    {Family::KelvraKV7, -1, -1, "_KelvraKV7.def"},
};

// Kept with the backslash of a stored path; definitionFilePath converts it before joining it to a
// folder.
const QString kFolder = QStringLiteral("ParaDefs\\");

} // namespace

std::optional<QString> definitionFileName(int typeCode, int firmware)
{
    // The first row that fits wins. For family Vantorix3, type code 14 and firmware 300 pass over
    // three rows and give "ParaDefs\ParaList_V300_Vantorix3A.def".
    const Family f = familyFromType(typeCode);
    for (const DefinitionRow& row : kDefinitionFiles) {
        if (row.family != f)
            continue;
        if (row.typeFrom >= 0 && (typeCode < row.typeFrom || typeCode > row.typeTo))
            continue;
        return kFolder + QStringLiteral("ParaList_V%1").arg(firmware) + QLatin1String(row.suffix);
    }
    return std::nullopt;
}

// Needs no table row, so unlike definitionFileName it has a name for any firmware number.
QString smsDefinitionFileName(int firmware)
{
    return kFolder + QStringLiteral("ParaList_V%1_SMS-Module.def").arg(firmware);
}

QString definitionFilePath(const QString& relativeName)
{
    QString found = platform::findProgramData(relativeName);
    if (!found.isEmpty())
        return found;
    // This path is returned although the search found no file, so a result is no proof that the
    // file exists.
    return QDir(platform::dataFolder()).filePath(platform::fromStoredPath(relativeName));
}

} // namespace model
