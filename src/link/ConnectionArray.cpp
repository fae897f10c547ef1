#include "link/ConnectionArray.h"

#include "link/util/FileUtilities.h"
#include "platform/Archive.h"
#include "platform/SafeFile.h"

#include <QCoreApplication>

namespace devlink {

CConnectionArray::CConnectionArray(const QString& dataFolder)
    : m_filePath(PathJoin(dataFolder, QStringLiteral("Connections.dat")))
{
    Load();
}

CConnectionArray::~CConnectionArray()
{
    Save();
}

bool CConnectionArray::Load()
{
    const platform::FileContent content = platform::readWholeFile(m_filePath);
    if (!content.exists) {
        m_lastError.clear();
        return false;
    }
    if (!content.ok) {
        m_lastError = content.error;
        m_setAsideBeforeSave = true;
        return false;
    }
    if (!FromBytes(content.bytes)) {
        m_lastError = QCoreApplication::translate("CConnectionArray",
                                                  "%1 ist beschädigt; %2 Verbindungen wurden gelesen.")
                          .arg(m_filePath)
                          .arg(m_records.size());
        m_setAsideBeforeSave = true;
        return false;
    }
    m_lastError.clear();
    return true;
}

bool CConnectionArray::FromBytes(const QByteArray& bytes)
{
    m_records.clear();
    m_defaultIndex = 0;
    platform::ArchiveReader in(bytes);
    const std::uint16_t head = in.readU16();
    const std::uint16_t defaultIndex = in.readU16();
    if (in.failed())
        return false;
    m_version = static_cast<std::uint8_t>(head >> 8);
    const int count = head & 0xFF;
    bool whole = true;
    for (int i = 0; i < count; ++i) {
        auto record = std::make_unique<CConnection>();
        if (!record->Serialize(in, m_version)) {
            whole = false;
            break;
        }
        m_records.push_back(std::move(record));
    }
    m_defaultIndex = defaultIndex < m_records.size() ? defaultIndex : 0;
    // A version this program does not know may hold fields it cannot read.
    return whole && m_version <= kFileVersion;
}

QByteArray CConnectionArray::ToBytes() const
{
    platform::ArchiveWriter out;
    const auto count = static_cast<std::uint16_t>(std::min<std::size_t>(m_records.size(), kMaxConnections));
    out.writeU16(static_cast<std::uint16_t>(count | (kFileVersion << 8)));
    out.writeU16(m_defaultIndex);
    for (std::size_t i = 0; i < count; ++i)
        m_records[i]->Serialize(out, kFileVersion);
    return out.data();
}

bool CConnectionArray::Save()
{
    if (m_setAsideBeforeSave) {
        const platform::FileResult aside = platform::setAside(m_filePath);
        if (!aside) {
            m_lastError = aside.error;
            return false;
        }
        m_setAsideBeforeSave = false;
    }
    const platform::FileResult written = platform::replaceFile(m_filePath, ToBytes());
    if (!written) {
        m_lastError = written.error;
        return false;
    }
    m_version = kFileVersion;
    m_lastError.clear();
    return true;
}

bool CConnectionArray::Add(std::unique_ptr<CConnection> record)
{
    if (!record || GetCount() >= kMaxConnections || FindByName(record->name) != nullptr)
        return false;
    m_records.push_back(std::move(record));
    return true;
}

QString CConnectionArray::MakeUniqueName(std::uint8_t family, std::uint8_t typeCode,
                                         const ModelNameFunction& modelName) const
{
    const QString model = modelName ? modelName(family, typeCode) : QString();
    const QString word = QCoreApplication::translate("CConnection", "Verbindung");
    for (int n = 1;; ++n) {
        QString candidate = model + QLatin1Char(' ') + word + QString::number(n);
        if (FindByName(candidate) == nullptr)
            return candidate;
    }
}

CConnection* CConnectionArray::FindByName(const QString& name) const
{
    for (const auto& r : m_records) {
        if (r->name == name)
            return r.get();
    }
    return nullptr;
}

CConnection* CConnectionArray::GetAt(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return m_records[static_cast<std::size_t>(index)].get();
}

void CConnectionArray::RemoveAt(int index)
{
    if (index < 0 || index >= GetCount())
        return;
    m_records.erase(m_records.begin() + index);
    // The default stays with its record; when that record itself goes, the
    // first one becomes the default.
    if (index == m_defaultIndex)
        m_defaultIndex = 0;
    else if (index < m_defaultIndex)
        --m_defaultIndex;
    if (m_defaultIndex >= m_records.size())
        m_defaultIndex = 0;
}

void CConnectionArray::Move(int from, int to)
{
    if (from < 0 || from >= GetCount() || to < 0 || to >= GetCount() || from == to)
        return;
    auto record = std::move(m_records[static_cast<std::size_t>(from)]);
    m_records.erase(m_records.begin() + from);
    m_records.insert(m_records.begin() + to, std::move(record));
    // The default follows its record.
    const int current = m_defaultIndex;
    if (current == from)
        m_defaultIndex = static_cast<std::uint16_t>(to);
    else if (from < current && current <= to)
        m_defaultIndex = static_cast<std::uint16_t>(current - 1);
    else if (to <= current && current < from)
        m_defaultIndex = static_cast<std::uint16_t>(current + 1);
}

void CConnectionArray::SetDefaultIndex(std::uint16_t index)
{
    m_defaultIndex = index < m_records.size() ? index : 0;
}

CConnection* CConnectionArray::DefaultConnection() const
{
    return GetAt(m_defaultIndex);
}

} // namespace devlink
