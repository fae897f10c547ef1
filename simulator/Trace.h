#pragma once
#include "Request.h"

#include <QFile>

// One line per request the device took, flushed at once so that a test can read
// it while the simulator runs:  R 905  /  W 906 9191  /  B 18051 416c6761
// With addresses shown, each request line begins with the bus address it was
// sent to:  @34 R 0
class CTrace
{
public:
    bool open(const QString& path);
    void showAddresses(bool on) { m_addresses = on; }
    void read(quint32 parameter, int address = -1);
    void write(quint32 parameter, qint64 value, int address = -1);
    void block(quint32 parameter, const QByteArray& data, int address = -1);
    // A boot loader's event: SYNC, LINKTEST, TOKEN <text>, ERASE, REC <hex>, QSB <hex>;
    // SEARCH once the module search has been answered.
    void text(const QByteArray& line) { this->line(line); }

private:
    void line(const QByteArray& text);
    void request(int address, const QByteArray& text);
    QFile m_file;
    bool m_addresses = false;
};
