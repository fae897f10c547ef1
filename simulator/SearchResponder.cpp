/*
 * Checks each datagram that reaches the loopback socket against the fixed search pattern and sends
 * the stored reply to its sender; other datagrams are dropped. The callback runs after the reply
 * has been written and may be empty.
 */
#include "SearchResponder.h"

#include <QNetworkDatagram>

CSearchResponder::CSearchResponder(QByteArray reply, std::function<void()> answered, QObject* parent)
    : QObject(parent), m_reply(std::move(reply)), m_answered(std::move(answered))
{
    connect(&m_socket, &QUdpSocket::readyRead, this, &CSearchResponder::onReadyRead);
}

bool CSearchResponder::listen(quint16 port)
{
    // Port 0 lets the system choose a port, which port() then tells.
    return m_socket.bind(QHostAddress::LocalHost, port);
}

bool CSearchResponder::isSearch(const QByteArray& datagram)
{
    if (datagram.size() != 18)
        return false;
    for (int i = 0; i < 18; ++i) {
        if (static_cast<quint8>(datagram.at(i)) != (i == 3 ? 0xF8 : 0x00))
            return false;
    }
    return true;
}

void CSearchResponder::onReadyRead()
{
    while (m_socket.hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_socket.receiveDatagram(256);
        if (!isSearch(datagram.data()))
            continue;
        m_socket.writeDatagram(m_reply, datagram.senderAddress(),
                               static_cast<quint16>(datagram.senderPort()));
        if (m_answered)
            m_answered();
    }
}
