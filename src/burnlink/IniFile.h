#pragma once

// A small INI reader and writer for Burnlink's own files.
//
// Section and key names are compared without regard to case, may contain any
// character but ']' (section) and '=' (key), "/" included, and sections are
// listed in file order. Writing keeps every other line of the file as it was
// and replaces the file safely.

#include <QString>
#include <QStringList>

#include <vector>

namespace burnlink {

class CIniFile
{
public:
    CIniFile() = default;
    explicit CIniFile(const QString& path) { load(path); }

    // False when the file could not be read; the object is then empty.
    bool load(const QString& path);
    [[nodiscard]] bool loaded() const { return m_loaded; }
    [[nodiscard]] const QString& path() const { return m_path; }

    [[nodiscard]] QStringList sectionNames() const;
    [[nodiscard]] bool hasSection(const QString& section) const;
    // The value with blanks around it removed, or `fallback` when the key is absent.
    [[nodiscard]] QString value(const QString& section, const QString& key,
                                const QString& fallback = QString()) const;
    [[nodiscard]] int intValue(const QString& section, const QString& key, int fallback) const;

    void setValue(const QString& section, const QString& key, const QString& value);
    // Writes to `path` (the loaded path when empty) by temporary file and rename.
    bool save(const QString& path = QString()) const;

private:
    struct Line
    {
        QString text;
        QString section; // for a header: its name; for a key line: its section
        QString key;     // empty for headers, comments and blank lines
        QString value;
        bool header = false;
    };

    [[nodiscard]] const Line* findKey(const QString& section, const QString& key) const;

    std::vector<Line> m_lines;
    QString m_path;
    bool m_loaded = false;
};

} // namespace burnlink
