/*
 * Steps a simulated probe calibration through its states: command words start each point, and the
 * program's own status reads, not elapsed time, finish it.
 */
#include "CalibrationBench.h"

void CCalibrationBench::command(int number, qint64 word)
{
    // Without the zero test, a device with no calibration would take a write to parameter 0 as its
    // command word.
    if (m_spec.command == 0 || number != m_spec.command)
        return;
    const auto w = static_cast<quint32>(word);
    if ((w & 0xFF) != 4)
        return;
    const int action = static_cast<int>((w >> 8) & 0xFF);
    const int argument = static_cast<int>((w >> 24) & 0xFF);
    switch (action) {
    case 0:
        m_status = 0;
        break;
    case 1:
        m_status = 1;
        break;
    case 2:
        if (argument != 0) {
            m_stored = argument;
            m_status = 0;
        } else if (m_status == 1) {
            m_status = 2;
            m_reads = 0;
        } else if (m_status == 3) {
            m_status = 4;
            m_reads = 0;
        }
        break;
    default:
        break;
    }
}

std::optional<qint64> CCalibrationBench::read(int number)
{
    if (m_spec.command == 0)
        return std::nullopt;
    if (number == m_spec.status) {
        if (m_status == 2 || m_status == 4) {
            // Three reads answer 2 while m_reads goes from 1 to 3; the fourth makes it 4 and
            // already answers 3.
            if (++m_reads > kReadsPerPoint)
                ++m_status;
        }
        return m_status;
    }
    if (number == m_spec.converter)
        return 2000 + 100 * m_reads;
    // Falls 40, 20, 13, 10 as m_reads goes from 0 to 3.
    if (number == m_spec.deviation)
        return m_status == 2 || m_status == 4 ? 40 / (m_reads + 1) : 0;
    if (number == m_spec.remaining)
        return m_status == 0 ? 0 : 120 - 10 * m_reads;
    return std::nullopt;
}
