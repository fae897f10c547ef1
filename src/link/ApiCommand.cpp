/*
 * Parses the text commands GET and SET into an ApiRequest and turns numeric ids and result codes
 * back into names. ParseApiCommand first raises the line to upper case outside quotes, then moves
 * one Cursor through it from left to right: command, resource, optional index, feature, optional
 * index and, for SET, a value. Each step consumes its part or returns the error that ends the
 * parse. The name tables serve both directions, find() from word to id and nameOf() from id to
 * name.
 */
#include "link/ApiCommand.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace devlink {

namespace {

struct Name
{
    int id;
    const char* name;
};

// The ids end up in ApiRequest::resource, and the names must be in upper case because the line is
// converted before the lookup.
constexpr Name kResources[] = {{0, "ILLUMINATION"}, {1, "TIMER"},         {2, "SPECIALFUNCTION"},
                               {3, "SENSOR"},       {4, "SWITCHCHANNEL"}, {5, "DOSER"},
                               {6, "FLOWSENSOR"},   {7, "LEVELSENSOR"}};

constexpr Name kFeatures[] = {{0, "BRIGHTNESS"},        {1, "TIME"},           {2, "PROPERTIES"},
                              {3, "WATERCHANGE"},       {4, "MAINTENANCE"},    {5, "FEEDPAUSE"},
                              {6, "THUNDERSTORM"},      {7, "KHMSTARTACTION"}, {8, "LIGHTSCENE"},
                              {9, "IONMSTARTACTION"},   {10, "ACTVALUE"},      {11, "DESVALUE"},
                              {12, "MASTERBRIGHTNESS"}, {13, "POINTCOUNT"},    {14, "ACTSTATE"},
                              {15, "ACTBRIGHTNESS"},    {16, "ACTCURRENT"},    {17, "DESCRIPTION"},
                              {18, "CAPACITY"},         {19, "FILLLEVEL"},     {20, "ACTFLOW"},
                              {21, "DATARECORD"}};

// The entries from 0 to -8 mirror ApiResult and must be kept in step with it; the ones from -100
// on have no enumerator there.
constexpr Name kResults[] = {{0, "NOERROR"},
                             {-1, "PARSERERROR_MISSINGQUOTATIONMARK"},
                             {-2, "PARSERERROR_UNKNOWNCOMMAND"},
                             {-3, "PARSERERROR_SYNTAX"},
                             {-4, "PARSERERROR_UNKNOWNRESOURCE"},
                             {-5, "PARSERERROR_UNKNOWNFEATURE"},
                             {-6, "PARSERERROR_MISSINGNUMBER"},
                             {-7, "PARSERERROR_MISSINGBRACKET"},
                             {-8, "PARSERERROR_MISSINGWHITESPACE"},
                             {-100, "PROCESSERROR_UNKNOWNRESOURCE"},
                             {-101, "PROCESSERROR_OPERATIONFAILED"},
                             {-102, "PROCESSERROR_UNSUPPORTEDFEATURE"},
                             {-103, "QORAPI_PROCESSERROR_WRONGDATATYPE"},
                             {-104, "QORAPI_PROCESSERROR_DATANOTFOUND"}};

template <std::size_t N>
QString nameOf(const Name (&table)[N], int id)
{
    for (const Name& n : table) {
        if (n.id == id)
            return QString::fromLatin1(n.name);
    }
    return QStringLiteral("---");
}

bool isWhitespace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Walks the line; every step looks at the characters from `pos` on.
class Cursor
{
public:
    // Keeps a reference, so the line must outlive the cursor and must not be changed while it is
    // in use.
    explicit Cursor(const QByteArray& line) : m_line(line) {}

    [[nodiscard]] const char* here() const { return m_line.constData() + m_pos; }
    [[nodiscard]] int left() const { return static_cast<int>(m_line.size()) - m_pos; }
    [[nodiscard]] bool atEnd() const { return left() <= 0; }
    // Gives a zero character at the end, so callers can compare with '[' or a quote without
    // testing for the end first.
    [[nodiscard]] char peek() const { return atEnd() ? '\0' : m_line.at(m_pos); }
    void advance(int n) { m_pos += n; }
    int skipWhitespace()
    {
        const int n = SkipApiWhitespace(here(), left());
        m_pos += n;
        return n;
    }
    // The run of 0-9 and A-Z.
    QByteArray word()
    {
        // The result is empty when no such character stands here; find() then reports -1, since no
        // table holds an empty name.
        const int start = m_pos;
        while (!atEnd() && ((peek() >= '0' && peek() <= '9') || (peek() >= 'A' && peek() <= 'Z')))
            ++m_pos;
        return m_line.mid(start, m_pos - start);
    }
    // A number, or nothing when none starts here.
    bool number(float& value)
    {
        // On failure neither the position nor value changes.
        const int n = ApiNumberLength(here(), left());
        if (n == 0)
            return false;
        value = ParseApiNumber(here(), n);
        m_pos += n;
        return true;
    }

private:
    const QByteArray& m_line;
    int m_pos = 0;
};

template <std::size_t N>
int find(const Name (&table)[N], const QByteArray& word)
{
    for (const Name& n : table) {
        if (word == n.name)
            return n.id;
    }
    // The same -1 that an ApiRequest uses for "none"; the caller turns it into an error.
    return -1;
}

// "[n]" after a name, when there is one.
ApiResult index(Cursor& c, std::int32_t& into)
{
    // A missing index is no error: the request keeps its -1 and the cursor stays where it is.
    if (c.peek() != '[')
        return ApiResult::NoError;
    c.advance(1);
    float v = 0;
    if (!c.number(v))
        return ApiResult::MissingNumber;
    if (c.peek() != ']')
        return ApiResult::MissingBracket;
    c.advance(1);
    // An index is a whole number that fits the request; anything else is no index.
    if (!std::isfinite(v) || v < -2147483648.0F || v >= 2147483648.0F)
        return ApiResult::MissingNumber;
    into = static_cast<std::int32_t>(v);
    return ApiResult::NoError;
}

// Reads either a quoted text or one or two numbers. For "1.5 , 20" value1 becomes 1.5 and value2
// 20; without a comma value2 stays 0, and whatever follows is left for the caller's end check.
ApiResult value(Cursor& c, ApiRequest& r)
{
    if (c.peek() == '"') {
        c.advance(1);
        int n = 0;
        // Stops at the closing quote, at the end of the line or when the array is full. A text of
        // 32 characters still passes, while with 33 the next character isn't a quote and the
        // missing quotation mark is reported.
        while (!c.atEnd() && c.peek() != '"' && n < static_cast<int>(r.stringValue.size())) {
            r.stringValue[static_cast<std::size_t>(n++)] = c.peek();
            c.advance(1);
        }
        if (c.peek() != '"')
            return ApiResult::MissingQuotationMark;
        c.advance(1);
        r.stringFlag = 1;
        return ApiResult::NoError;
    }
    if (!c.number(r.value1))
        return ApiResult::MissingNumber;
    c.skipWhitespace();
    if (c.peek() == ',') {
        c.advance(1);
        c.skipWhitespace();
        if (!c.number(r.value2))
            return ApiResult::MissingNumber;
    }
    return ApiResult::NoError;
}

} // namespace

QByteArray ApiRequest::text() const
{
    // A text that fills the array has no zero behind it; find() then returns the end and all 32
    // characters are taken.
    const auto end = std::find(stringValue.begin(), stringValue.end(), '\0');
    return QByteArray(stringValue.data(), static_cast<qsizetype>(end - stringValue.begin()));
}

int SkipApiWhitespace(const char* text, int length)
{
    int n = 0;
    while (n < length && isWhitespace(text[n]))
        ++n;
    return n;
}

// Counts characters without converting them. "-12.5.3" gives 5, because the second point ends the
// number, and "1E5" gives 1, as exponents aren't known.
int ApiNumberLength(const char* text, int length)
{
    int n = 0;
    bool point = false;
    while (n < length) {
        const char c = text[n];
        if ((c == '-' && n == 0) || (c >= '0' && c <= '9'))
            ++n;
        else if (c == '.' && !point) {
            point = true;
            ++n;
        } else
            break;
    }
    return n;
}

// Works independently of the locale. "25.5" collects 25 in whole and 5 * 0.1 in fraction.
float ParseApiNumber(const char* text, int length)
{
    double whole = 0;
    double fraction = 0;
    double scale = 0.1;
    bool negative = false;
    bool afterPoint = false;
    for (int i = 0; i < length; ++i) {
        const char c = text[i];
        if (c == '-' && i == 0) {
            negative = true;
        } else if (c == '.' && !afterPoint) {
            afterPoint = true;
        } else if (c >= '0' && c <= '9') {
            if (afterPoint) {
                fraction += (c - '0') * scale;
                // Each further decimal weighs a tenth of the one before: "0.25" adds 2 * 0.1 and
                // then 5 * 0.01.
                scale /= 10;
            } else {
                whole = whole * 10 + (c - '0');
            }
        } else {
            break;
        }
    }
    // The sign is applied to the finished sum, so that "-0.5", whose whole part is zero, still
    // comes out negative.
    const double v = whole + fraction;
    return static_cast<float>(negative ? -v : v);
}

// For example, "set sensor[1] desvalue 25.5" gives command 1, resource 3 with index 1, feature 11
// and value1 25.5. After an error the request holds the parts read up to that point.
ApiResult ParseApiCommand(QByteArray& line, ApiRequest& r)
{
    r = ApiRequest{};
    // This test comes before the conversion, so a line that is too short is returned unchanged.
    if (line.size() < 3)
        return ApiResult::Syntax;
    // Toggled at each quote, so that a text such as "Futter" keeps its lower-case letters.
    bool inQuotes = false;
    for (char& c : line) {
        if (c == '"')
            inQuotes = !inQuotes;
        else if (!inQuotes && c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    Cursor c(line);
    c.skipWhitespace();
    // The length is checked first so the comparison stays inside the line. A prefix is enough
    // here: "GETX" passes and is then stopped by the whitespace test.
    if (c.left() >= 3 && std::strncmp(c.here(), "GET", 3) == 0)
        r.command = 0;
    else if (c.left() >= 3 && std::strncmp(c.here(), "SET", 3) == 0)
        r.command = 1;
    else
        return ApiResult::UnknownCommand;
    c.advance(3);
    if (c.skipWhitespace() == 0)
        return ApiResult::MissingWhitespace;

    r.resource = find(kResources, c.word());
    if (r.resource < 0)
        return ApiResult::UnknownResource;
    if (const ApiResult e = index(c, r.resourceIndex); e != ApiResult::NoError)
        return e;
    if (c.skipWhitespace() == 0)
        return ApiResult::MissingWhitespace;
    r.feature = find(kFeatures, c.word());
    if (r.feature < 0)
        return ApiResult::UnknownFeature;
    if (const ApiResult e = index(c, r.featureIndex); e != ApiResult::NoError)
        return e;

    // GET takes no value, so anything but whitespace after its feature ends as a syntax error
    // below.
    if (r.command == 1) {
        if (c.skipWhitespace() == 0)
            return ApiResult::MissingWhitespace;
        if (const ApiResult e = value(c, r); e != ApiResult::NoError)
            return e;
    }
    c.skipWhitespace();
    return c.atEnd() ? ApiResult::NoError : ApiResult::Syntax;
}

// Takes a plain int and not an ApiResult, so that codes reported by the device can be named too.
QString ApiResultName(int code)
{
    return nameOf(kResults, code);
}

QString ApiResourceName(int id)
{
    return nameOf(kResources, id);
}

QString ApiFeatureName(int id)
{
    return nameOf(kFeatures, id);
}

} // namespace devlink
