/*
 * Holds recorded datasets and their sources, and converts both to and from a text file of
 * semicolon-separated lines. FileBytes writes a version line, the sources and then the data, each
 * under its heading; ReadBytes walks the lines, remembers which section it is in and fills the
 * same two lists. SortAndMerge puts the datasets in order of time and drops repeats.
 * BuildSourceList makes the sources from the datasets in their present order, so a sort before it
 * also decides the numbers in the placeholder names.
 */
#include "measurement/MeasurementMemory.h"

#include "link/util/MyString.h"
#include "platform/Windows1252.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>

namespace measurement {

namespace {

// These full lines are only written. Reading compares just the short words below, so each line
// must go on starting with its word.
const char* const kVersionLine = "Vantorix Measurement file version 2.00";
const char* const kSourceHeading = "[Source: Source ID; Name; Details; Unit]";
const char* const kDataHeading =
    "[Data: Unix time (UTC+0); Source ID; Details; Value 1; Value 2; Value 3; Value 4]";

// The words that mark the version line and the headings; they count only at
// the start of a line, so that a source name holding them is still read.
const char* const kVersionWord = "Vantorix";
const char* const kSourceWord = "[Source";
const char* const kDataWord = "[Data";

// A name as it can stand in a source line: no semicolon (it would split the
// field), no line break, no blanks at its ends, never empty.
QString storableName(const QString& name, int position)
{
    QString text = name;
    for (QChar& c : text) {
        if (c == QLatin1Char(';'))
            c = QLatin1Char(',');
        else if (c.unicode() < 32 || c.unicode() == 127)
            c = QLatin1Char(' ');
    }
    // Trimmed after the replacement, because a control character at either end has only now become
    // a blank.
    text = text.trimmed();
    return text.isEmpty() ? CMeasurementMemory::PlaceholderName(position) : text;
}

bool isBlank(char c)
{
    // The line feed is not in the list: ReadBytes has already split the text at it.
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

QByteArrayView trimmed(QByteArrayView v)
{
    while (!v.isEmpty() && isBlank(v.front()))
        v = v.sliced(1);
    while (!v.isEmpty() && isBlank(v.back()))
        v.chop(1);
    return v;
}

// Data lines are plain digits nearly always; they are read without decoding.
// Anything else takes the general road through the user's number format.
bool parseDigitsLine(QByteArrayView line, CMeasurementMemoryDataset& d)
{
    // Blank fields are passed over without being counted, so "1;;2" has two fields. Fields after
    // the seventh must still be digits, but their values are dropped.
    std::uint64_t fields[7]{};
    int count = 0;
    qsizetype start = 0;
    // A start equal to the size is still a valid empty field, as after a closing semicolon; the
    // step to end + 1 then ends the loop.
    while (start <= line.size()) {
        qsizetype end = line.indexOf(';', start);
        if (end < 0)
            end = line.size();
        const QByteArrayView field = trimmed(line.sliced(start, end - start));
        start = end + 1;
        if (field.isEmpty())
            continue;
        // Eighteen digits stay below 10^18 and so fit in 64 bits; the sum below cannot overflow.
        if (field.size() > 18)
            return false;
        std::uint64_t v = 0;
        for (char c : field) {
            // A sign, a decimal point or a blank inside the field ends the quick way, and
            // ReadBytes tries ParseDatasetLine instead.
            if (c < '0' || c > '9')
                return false;
            v = v * 10 + static_cast<std::uint64_t>(c - '0');
        }
        if (count < 7)
            fields[count] = v;
        ++count;
    }
    if (count < 7)
        return false;
    // The dataset is written only after every field has passed, so a false return leaves it
    // untouched for the second attempt.
    d.time = static_cast<std::uint32_t>(fields[0]);
    d.sourceId = static_cast<std::uint16_t>(fields[1]);
    d.details = static_cast<std::uint16_t>(fields[2]);
    for (int i = 0; i < 4; ++i)
        d.values[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(fields[3 + i]);
    return true;
}

bool startsWithWord(QByteArrayView line, const char* word)
{
    return trimmed(line).startsWith(QByteArrayView(word));
}

} // namespace

void CMeasurementMemory::Clear()
{
    datasets.clear();
    sources.clear();
}

QString CMeasurementMemory::PlaceholderName(int position)
{
    // The position counts from 0 but the number shown from 1. The word is translated, so the name
    // depends on the language in use.
    devlink::CMyString name = QCoreApplication::translate("CMeasurementMemory", "Sensor");
    name.SetTrailingNumber(position + 1);
    return name;
}

QByteArray CMeasurementMemory::FileBytes() const
{
    QByteArray out;
    // An estimate that saves reallocations; longer names or numbers only make the buffer grow.
    out.reserve(128 + static_cast<qsizetype>(sources.size()) * 40 +
                static_cast<qsizetype>(datasets.size()) * 48);
    const auto endLine = [&out] { out.append("\r\n", 2); };
    out.append(kVersionLine);
    endLine();
    out.append(kSourceHeading);
    endLine();
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const MeasurementSource& s = sources[i];
        out.append(QByteArray::number(s.id));
        out.append("; ");
        // The name is cleaned only on its way into the file; the one in memory stays as it is. A
        // source line then looks like "5; Boiler; 3; 1".
        out.append(platform::toWindows1252(storableName(s.name, static_cast<int>(i))));
        out.append("; ");
        out.append(QByteArray::number(s.details));
        out.append("; ");
        out.append(QByteArray::number(s.unitIndex));
        endLine();
    }
    out.append(kDataHeading);
    endLine();
    // Time, source ID, details and the four values make the seven fields that parseDigitsLine
    // expects.
    for (const CMeasurementMemoryDataset& d : datasets) {
        out.append(QByteArray::number(d.time));
        out.append("; ");
        out.append(QByteArray::number(d.sourceId));
        out.append("; ");
        out.append(QByteArray::number(d.details));
        for (std::uint16_t v : d.values) {
            out.append("; ");
            out.append(QByteArray::number(v));
        }
        endLine();
    }
    return out;
}

platform::FileResult CMeasurementMemory::WriteFile(const QString& path) const
{
    return platform::replaceFile(path, FileBytes());
}

MeasurementFileRead CMeasurementMemory::ReadFile(const QString& path)
{
    // Cleared before the file is opened, so a failed read leaves an empty memory and not the data
    // of the file before. ReadBytes clears again because it can be called on its own.
    Clear();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {MeasurementFileStatus::CannotOpen, 0};
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return {MeasurementFileStatus::CannotOpen, 0};
    return ReadBytes(bytes);
}

// When a line is Damaged, the entries before it stay in the lists. The line number counts from 1
// and includes blank lines, so it matches what a text editor shows.
MeasurementFileRead CMeasurementMemory::ReadBytes(const QByteArray& bytes)
{
    Clear();
    enum class Section
    {
        None,
        Sources,
        Data
    };
    Section section = Section::None;
    bool versionFirst = false;
    bool sawAnyLine = false;
    bool sawSources = false;
    bool sawData = false;
    int lineNumber = 0;
    qsizetype start = 0;
    const QByteArrayView all(bytes);
    while (start < all.size()) {
        qsizetype end = all.indexOf('\n', start);
        if (end < 0)
            end = all.size();
        QByteArrayView line = all.sliced(start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        start = end + 1;
        ++lineNumber;
        if (trimmed(line).isEmpty())
            continue;
        const bool first = !sawAnyLine;
        sawAnyLine = true;
        if (startsWithWord(line, kVersionWord)) {
            // Only a version line that is the first line with any text counts; a later one is
            // skipped without effect.
            versionFirst = versionFirst || first;
            continue;
        }
        if (startsWithWord(line, kSourceWord)) {
            section = Section::Sources;
            sawSources = true;
            continue;
        }
        if (startsWithWord(line, kDataWord)) {
            section = Section::Data;
            // The data heading counts only after the source heading. In the wrong order the lines
            // are still read, but the result is OtherFormat unless another data heading follows.
            sawData = sawSources;
            continue;
        }
        // Text before the first heading belongs to no section and is passed over.
        if (section == Section::Sources) {
            QStringList f;
            if (SplitSemicolonFields(platform::fromWindows1252(line.toByteArray()), f) < 4)
                return {MeasurementFileStatus::Damaged, lineNumber};
            sources.push_back({static_cast<std::uint16_t>(FieldNumber(f.at(0))), f.at(1),
                               static_cast<std::uint16_t>(FieldNumber(f.at(2))),
                               static_cast<std::uint8_t>(FieldNumber(f.at(3)))});
        } else if (section == Section::Data) {
            CMeasurementMemoryDataset d;
            // The general parser, which needs the line decoded to a QString, runs only when the
            // quick one has refused it.
            if (!parseDigitsLine(line, d) &&
                !ParseDatasetLine(platform::fromWindows1252(line.toByteArray()), d))
                return {MeasurementFileStatus::Damaged, lineNumber};
            datasets.push_back(d);
        }
    }
    // Every line is written with its line end; text after the last one is
    // what is left of a file that was cut short.
    if (!trimmed(all.sliced(all.lastIndexOf('\n') + 1)).isEmpty())
        return {MeasurementFileStatus::Cut, lineNumber};
    // Checked after the cut, so a text with no headings and no final line end is reported as Cut.
    // An empty file gets here and is OtherFormat.
    if (!versionFirst || !sawSources || !sawData)
        return {MeasurementFileStatus::OtherFormat, 0};
    return {MeasurementFileStatus::Complete, 0};
}

void CMeasurementMemory::SortAndMerge()
{
    // The sort must be stable: datasets of equal time keep the order in which they were added, and
    // that order decides which of them stays.
    std::stable_sort(datasets.begin(), datasets.end(),
                     [](const CMeasurementMemoryDataset& a, const CMeasurementMemoryDataset& b) {
                         return a.time < b.time;
                     });
    // Within one time, the first dataset of each source stays. A stamp per
    // source ID marks the run of equal times in which it was last seen.
    std::vector<std::uint32_t> seenInRun(65536, 0);
    std::uint32_t run = 0;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < datasets.size(); ++i) {
        // The first dataset starts run 1, so a stamp of 0 means never seen. Comparing with the
        // neighbour works during the compaction because kept never passes i, so datasets[i - 1]
        // still holds its own value.
        if (i == 0 || datasets[i].time != datasets[i - 1].time)
            ++run;
        std::uint32_t& seen = seenInRun[datasets[i].sourceId];
        if (seen == run)
            continue;
        seen = run;
        // With times 10, 10, 10, 20 and sources 1, 2, 1, 1 the runs are 1, 1, 1, 2: the third
        // dataset is dropped and the fourth moves to index 2.
        datasets[kept++] = datasets[i];
    }
    datasets.resize(kept);
}

void CMeasurementMemory::BuildSourceList()
{
    // Sources read from a file are lost here with their names and units, since the datasets carry
    // neither.
    sources.clear();
    std::vector<bool> listed(65536, false);
    for (const CMeasurementMemoryDataset& d : datasets) {
        if (listed[d.sourceId])
            continue;
        listed[d.sourceId] = true;
        // The size before the push is the new source's position. IDs 7, 3, 7 give source 7 at
        // position 0 and 3 at position 1; the details come from the first dataset of each.
        sources.push_back({d.sourceId, PlaceholderName(static_cast<int>(sources.size())), d.details, 0});
    }
}

} // namespace measurement
