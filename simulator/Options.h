#pragma once
#include <QMap>
#include <QString>
#include <QStringList>

// The command line of qorsim.
struct Options
{
    QString device;
    int firmware = -1; // -1: the device's own
    int tcpPort = -1;  // -1: no TCP
    int comNumber = -1;
    int searchPort = -1;
    int baud = 0;
    int busAddress = 1;
    quint32 seed = 1;
    QString tracePath;
    bool traceAddresses = false; // each request line begins with its bus address
    QMap<int, qint64> values;    // --set NUMBER=VALUE
    QMap<int, QByteArray> texts; // --set NUMBER=TEXT
    QStringList faults;
    bool list = false;      // print the parameter table and end
    QString hostile;        // --hostile SEED[:SPARED]
    bool smsModule = false; // an SMS module hangs on the accessory bus
    bool aquarium = false;  // the demonstration's settings, clock and history
    QByteArray bootToken;
    QStringList bootFaults;
    int bootRomQuietMs = 0;  // --boot-rom-quiet: the power cycle after a restart into the boot ROM
    QStringList accessories; // --accessory SERIAL:ADDRESS:TYPE:VERSION, after the device's own
};

// Parses the arguments; on a fault prints the reason (or the help) and returns false
// with `exitCode` set.
bool parseOptions(const QStringList& arguments, Options& options, int& exitCode);
