#pragma once
#include "Request.h"

#include <QFile>

// One line per request the device took, flushed at once so that a test can read
// it while the simulator runs:  R 905  /  W 906 9191  /  B 18051 416c6761
class CTrace
{
public:
    bool open(const QString& path);
    void read(quint32 parameter);
    void write(quint32 parameter, qint64 value);
    void block(quint32 parameter, const QByteArray& data);
    // A boot loader's event: SYNC, LINKTEST, TOKEN <text>, ERASE, REC <hex>, QSB <hex>.
    void text(const QByteArray& line) { this->line(line); }

private:
    void line(const QByteArray& text);
    QFile m_file;
};
