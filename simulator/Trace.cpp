/*
 * Appends one line of text per request to a file: the request kinds format their text, then share
 * one path that adds the address and writes.
 */
#include "Trace.h"

bool CTrace::open(const QString& path)
{
    m_file.setFileName(path);
    return m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
}

void CTrace::read(quint32 parameter, int address)
{
    request(address, "R " + QByteArray::number(parameter));
}

void CTrace::write(quint32 parameter, qint64 value, int address)
{
    request(address, "W " + QByteArray::number(parameter) + ' ' + QByteArray::number(value));
}

void CTrace::block(quint32 parameter, const QByteArray& data, int address)
{
    request(address, "B " + QByteArray::number(parameter) + ' ' + data.toHex());
}

void CTrace::request(int address, const QByteArray& text)
{
    // A negative address means the caller gave none, so the line gets no prefix.
    if (m_addresses && address >= 0)
        line('@' + QByteArray::number(address) + ' ' + text);
    else
        line(text);
}

void CTrace::line(const QByteArray& text)
{
    // Until open succeeds, tracing does nothing.
    if (!m_file.isOpen())
        return;
    m_file.write(text + '\n');
    m_file.flush();
}
