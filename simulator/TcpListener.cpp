#include "TcpListener.h"

#include "FdLink.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

CTcpListener::CTcpListener(CSimulatedDevice& device, int baud, QObject* parent)
    : QTcpServer(parent), m_device(device), m_baud(baud)
{}

void CTcpListener::incomingConnection(qintptr descriptor)
{
    const int fd = static_cast<int>(descriptor);
    // Answers are small; they must not wait for more bytes to fill a segment.
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    auto* link = new CFdLink(fd, m_device, m_baud, this);
    connect(link, &CFdLink::closed, link, &QObject::deleteLater);
}
