#pragma once
#include "OutputPacer.h"
#include "RequestParser.h"
#include "SimulatedDevice.h"

#include <memory>
#include <QObject>
#include <QSocketNotifier>

// One open link to the program, a connected socket or the pseudo-terminal's
// master side: reads frames, hands them to the device, writes the answers.
class CFdLink : public QObject
{
    Q_OBJECT
public:
    CFdLink(int fd, CSimulatedDevice& device, int baud, QObject* parent = nullptr);
    ~CFdLink() override;

    // Stops reading and writing and closes the descriptor.
    void close();

Q_SIGNALS:
    // The other side closed, or the device dropped the link.
    void closed(bool dropped);

private:
    void onReadable();
    void feedBootLoader(const QByteArray& bytes, COutputPacer::Clock::time_point now);

    int m_fd;
    CSimulatedDevice& m_device;
    std::unique_ptr<COutputPacer> m_output;
    std::unique_ptr<QSocketNotifier> m_notifier;
    CRequestParser m_parser;
    LinkSession m_session;
    COutputPacer::Clock::time_point m_frameStart{};
};
