#include "burnlink/IniFile.h"

#include "platform/SafeFile.h"

#include <QFile>

namespace burnlink {

namespace {

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

bool CIniFile::load(const QString& path)
{
    m_lines.clear();
    m_path = path;
    m_loaded = false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString text = QString::fromLatin1(file.readAll());
    QString section;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString raw = lines[i];
        if (raw.endsWith(QLatin1Char('\r')))
            raw.chop(1);
        if (i == lines.size() - 1 && raw.isEmpty())
            break;
        Line line;
        line.text = raw;
        const QString trimmed = raw.trimmed();
        if (trimmed.startsWith(QLatin1Char('['))) {
            const int close = trimmed.indexOf(QLatin1Char(']'));
            section = trimmed.mid(1, close < 0 ? -1 : close - 1).trimmed();
            line.header = true;
            line.section = section;
        } else if (!trimmed.startsWith(QLatin1Char(';')) && trimmed.contains(QLatin1Char('='))) {
            const int eq = trimmed.indexOf(QLatin1Char('='));
            line.section = section;
            line.key = trimmed.left(eq).trimmed();
            line.value = trimmed.mid(eq + 1).trimmed();
        }
        m_lines.push_back(std::move(line));
    }
    m_loaded = true;
    return true;
}

QStringList CIniFile::sectionNames() const
{
    QStringList names;
    for (const Line& line : m_lines) {
        if (!line.header)
            continue;
        bool seen = false;
        for (const QString& n : names)
            seen = seen || sameName(n, line.section);
        if (!seen)
            names << line.section;
    }
    return names;
}

bool CIniFile::hasSection(const QString& section) const
{
    for (const Line& line : m_lines) {
        if (line.header && sameName(line.section, section))
            return true;
    }
    return false;
}

const CIniFile::Line* CIniFile::findKey(const QString& section, const QString& key) const
{
    for (const Line& line : m_lines) {
        if (!line.header && !line.key.isEmpty() && sameName(line.section, section) && sameName(line.key, key))
            return &line;
    }
    return nullptr;
}

QString CIniFile::value(const QString& section, const QString& key, const QString& fallback) const
{
    const Line* line = findKey(section, key);
    return line != nullptr ? line->value : fallback;
}

int CIniFile::intValue(const QString& section, const QString& key, int fallback) const
{
    const Line* line = findKey(section, key);
    if (line == nullptr)
        return fallback;
    // Like the profile functions: leading digits, optional sign, 0 when there are none.
    const QString& v = line->value;
    int i = 0;
    bool negative = false;
    if (i < v.size() && (v[i] == QLatin1Char('-') || v[i] == QLatin1Char('+')))
        negative = v[i++] == QLatin1Char('-');
    long long n = 0;
    while (i < v.size() && v[i].isDigit() && n < 0x7FFFFFFF)
        n = n * 10 + (v[i++].unicode() - '0');
    return static_cast<int>(negative ? -n : n);
}

void CIniFile::setValue(const QString& section, const QString& key, const QString& value)
{
    for (Line& line : m_lines) {
        if (!line.header && !line.key.isEmpty() && sameName(line.section, section) &&
            sameName(line.key, key)) {
            line.value = value;
            line.text = line.key + QLatin1Char('=') + value;
            return;
        }
    }
    // Append to the end of the section, or add the section at the end of the file.
    int insertAt = -1;
    for (int i = 0; i < static_cast<int>(m_lines.size()); ++i) {
        const Line& line = m_lines[static_cast<std::size_t>(i)];
        if (sameName(line.section, section) && (line.header || !line.key.isEmpty()))
            insertAt = i + 1;
    }
    Line line;
    line.section = section;
    line.key = key;
    line.value = value;
    line.text = key + QLatin1Char('=') + value;
    if (insertAt < 0) {
        Line header;
        header.header = true;
        header.section = section;
        header.text = QLatin1Char('[') + section + QLatin1Char(']');
        m_lines.push_back(header);
        m_lines.push_back(line);
    } else {
        m_lines.insert(m_lines.begin() + insertAt, line);
    }
}

bool CIniFile::save(const QString& path) const
{
    QByteArray out;
    for (const Line& line : m_lines)
        out += line.text.toLatin1() + "\r\n";
    return static_cast<bool>(platform::replaceFile(path.isEmpty() ? m_path : path, out));
}

} // namespace burnlink
