#include "widgets/ClampingSpinBox.h"

#include <algorithm>

QString spinBoxNumber(const QString& input, const QString& prefix, const QString& suffix)
{
    QString text = input;
    if (!suffix.isEmpty() && text.endsWith(suffix))
        text.chop(suffix.size());
    if (!prefix.isEmpty() && text.startsWith(prefix))
        text.remove(0, prefix.size());
    return text.trimmed();
}

CClampingSpinBox::CClampingSpinBox(QWidget* parent) : QSpinBox(parent)
{
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

CClampingSpinBox::CClampingSpinBox(int low, int high, QWidget* parent) : CClampingSpinBox(parent)
{
    setRange(low, high);
}

QValidator::State CClampingSpinBox::validate(QString& input, int& pos) const
{
    const QValidator::State state = QSpinBox::validate(input, pos);
    if (state != QValidator::Invalid)
        return state;
    // Digits that are out of range are allowed while typing; fixup holds them.
    const QString text = spinBoxNumber(input, prefix(), suffix());
    if (text.isEmpty() || text.size() > 9)
        return state;
    for (QChar c : text) {
        if (!c.isDigit() && c != QLatin1Char('-'))
            return state;
    }
    return QValidator::Intermediate;
}

void CClampingSpinBox::fixup(QString& input) const
{
    bool ok = false;
    const qlonglong v = spinBoxNumber(input, prefix(), suffix()).toLongLong(&ok);
    if (!ok) {
        input = QString::number(value());
        return;
    }
    input = QString::number(std::clamp<qlonglong>(v, minimum(), maximum()));
}

void CClampingSpinBox::setStepRange(int low, int high)
{
    m_stepRange = std::pair(low, high);
}

int CClampingSpinBox::stepLow() const
{
    return m_stepRange ? std::max(m_stepRange->first, minimum()) : minimum();
}

int CClampingSpinBox::stepHigh() const
{
    return m_stepRange ? std::min(m_stepRange->second, maximum()) : maximum();
}

void CClampingSpinBox::stepBy(int steps)
{
    if (!m_stepRange) {
        QSpinBox::stepBy(steps);
        return;
    }
    // What was typed counts first, held within the range.
    interpretText();
    const int v = value();
    const int target = std::clamp(v + steps * singleStep(), stepLow(), stepHigh());
    // A value outside the arrows' range only moves towards it.
    if ((steps > 0 && target > v) || (steps < 0 && target < v))
        setValue(target);
    selectAll();
}

QAbstractSpinBox::StepEnabled CClampingSpinBox::stepEnabled() const
{
    if (!m_stepRange)
        return QSpinBox::stepEnabled();
    if (isReadOnly())
        return StepNone;
    StepEnabled enabled = StepNone;
    if (value() < stepHigh())
        enabled |= StepUpEnabled;
    if (value() > stepLow())
        enabled |= StepDownEnabled;
    return enabled;
}
