#pragma once
// A device gone mad, for robustness tests: every read of a parameter the
// device knows is answered with a well-framed answer of the same form (value
// or block), but with a random value of random width or random bytes of random
// length. What comes back depends only on the seed, the station, the parameter
// and how often it was read before, so a run can be repeated.
#include "Request.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>

#include <optional>

class CHostileAnswers
{
public:
    // Parses "SEED[:N,N,...][@CALM]": the parameters listed, and the first CALM
    // reads, are answered truthfully. Returns an error text, empty when it is good.
    QString enable(const QString& argument);
    [[nodiscard]] bool enabled() const { return m_enabled; }

    // The answer that goes back instead of the device's own `answer` to a read
    // (none: the device does not know the parameter).
    std::optional<QByteArray> replace(const Request& request, const std::optional<QByteArray>& answer);

    static QStringList help();

private:
    bool m_enabled = false;
    quint32 m_seed = 0;
    qint64 m_calm = 0; // reads still answered truthfully
    QSet<quint32> m_spared;
    QHash<quint64, quint32> m_reads; // (station, parameter) -> reads so far
};
