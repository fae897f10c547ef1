#pragma once
#include <QMap>
#include <QRandomGenerator>
#include <QSet>
#include <QString>
#include <QStringList>

// The seeded faults of one run. Every request draws the same number of random
// values whatever happens to it, so a run with the same seed and the same
// traffic meets the same faults.
class CFaultPlan
{
public:
    // Parses one --fault argument; returns an error text, empty when it is good.
    QString add(const QString& argument);
    void seed(quint32 seed) { m_random.seed(seed); }

    struct Draw
    {
        bool silent = false;
        bool damaged = false;
        int damagePosition = 0; // taken modulo the answer's length
        quint8 damageMask = 0;
        bool late = false;
        bool drop = false;
    };
    // The faults for the next request the device takes, of that parameter.
    Draw next(quint32 parameter, bool write);

    // Whether this write is refused; a refusal meant for one write is used up by it.
    bool refuses(quint32 parameter)
    {
        return m_refused.contains(parameter) || m_refusedOnce.remove(parameter);
    }
    // Whether this read goes unanswered; a count of unanswered reads is used up by them.
    bool mutes(quint32 parameter)
    {
        if (m_muted.contains(parameter))
            return true;
        if (const auto from = m_mutedFrom.find(parameter); from != m_mutedFrom.end()) {
            if (*from <= 1)
                return true;
            --*from;
        }
        const auto left = m_mutedReads.find(parameter);
        if (left == m_mutedReads.end() || *left <= 0)
            return false;
        --*left;
        return true;
    }
    // Whether this read is answered with a refusal; counts the reads until then.
    bool refusesRead(quint32 parameter)
    {
        const auto from = m_refusedFrom.find(parameter);
        if (from == m_refusedFrom.end())
            return false;
        if (*from <= 1)
            return true;
        --*from;
        return false;
    }
    int lateDelayMs() const { return m_lateDelayMs; }

    static QStringList help();

private:
    QRandomGenerator m_random{1};
    double m_silence = 0;
    double m_damage = 0;
    double m_late = 0;
    int m_lateDelayMs = 3500;
    int m_dropAfter = -1;
    quint32 m_dropParameter = 0;
    int m_dropAt = -1; // the request of m_dropParameter that drops the link, counted from 1
    int m_dropParameterRequests = 0;
    bool m_dropAtWrite = false; // drop-at-write: only writes of m_dropParameter count
    int m_calm = 0;             // the first requests meet no random fault
    int m_requests = 0;
    QSet<quint32> m_refused;
    QSet<quint32> m_muted;
    QSet<quint32> m_refusedOnce;
    QMap<quint32, int> m_mutedReads;  // mute=N@K: reads of N left unanswered
    QMap<quint32, int> m_mutedFrom;   // mute-from=N@K: reads of N until they go unanswered
    QMap<quint32, int> m_refusedFrom; // refuse-read=N@K: reads of N until they are refused
};
