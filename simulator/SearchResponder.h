#pragma once
#include <QByteArray>
#include <QObject>
#include <QUdpSocket>

#include <functional>

// Answers the network module search on loopback: the 18-byte search datagram
// (all bytes 0 but byte 3, 0xF8) gets a datagram back, so that a search sent
// to this port finds the simulated module. Once the answer is on its way the
// responder says so (the trace's "SEARCH" line), so that a test can wait for
// the answer instead of for time.
class CSearchResponder : public QObject
{
    Q_OBJECT
public:
    CSearchResponder(QByteArray reply, std::function<void()> answered, QObject* parent = nullptr);
    bool listen(quint16 port);
    quint16 port() const { return m_socket.localPort(); }

    static bool isSearch(const QByteArray& datagram);

private:
    void onReadyRead();

    QUdpSocket m_socket;
    QByteArray m_reply;
    std::function<void()> m_answered;
};
