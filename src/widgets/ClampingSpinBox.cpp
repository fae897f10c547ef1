#include "widgets/ClampingSpinBox.h"

#include "widgets/ClampingDoubleSpinBox.h"
#include "widgets/TypingRoom.h"

#include <QLineEdit>

#include <algorithm>
#include <limits>

QString spinBoxNumber(const QString& input, const QString& prefix, const QString& suffix)
{
    QString text = input;
    if (!suffix.isEmpty() && text.endsWith(suffix))
        text.chop(suffix.size());
    if (!prefix.isEmpty() && text.startsWith(prefix))
        text.remove(0, prefix.size());
    return text.trimmed();
}

bool refuseSpinBoxText(QAbstractSpinBox& box)
{
    if (auto* spin = dynamic_cast<CClampingSpinBox*>(&box))
        return spin->refuseNoNumber(true);
    if (auto* dspin = dynamic_cast<CClampingDoubleSpinBox*>(&box))
        return dspin->refuseNoNumber(true);
    return false;
}

CClampingSpinBox::CClampingSpinBox(QWidget* parent)
    : QSpinBox(parent), m_refusal(*this, *lineEdit(), true, [this] {
          return !spinBoxNumber(lineEdit()->text(), prefix(), suffix()).isEmpty() && !typedNumber();
      })
{
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

CClampingSpinBox::CClampingSpinBox(int low, int high, QWidget* parent) : CClampingSpinBox(parent)
{
    setRange(low, high);
}

std::optional<qlonglong> CClampingSpinBox::typedNumber() const
{
    const QString text = spinBoxNumber(lineEdit()->text(), prefix(), suffix());
    bool ok = false;
    const qlonglong v = text.toLongLong(&ok);
    if (ok)
        return v;
    // More digits than any number holds: beyond every limit.
    const QStringView digits =
        text.startsWith(u'-') || text.startsWith(u'+') ? QStringView(text).mid(1) : QStringView(text);
    if (!digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); }))
        return text.startsWith(u'-') ? std::numeric_limits<qlonglong>::min()
                                     : std::numeric_limits<qlonglong>::max();
    return std::nullopt;
}

QValidator::State CClampingSpinBox::validate(QString& input, int& pos) const
{
    // Typing is not restricted: a number out of range is held, and text that
    // is no number refused, when the field is left.
    const QValidator::State state = QSpinBox::validate(input, pos);
    return state == QValidator::Invalid ? QValidator::Intermediate : state;
}

void CClampingSpinBox::fixup(QString& input) const
{
    bool ok = false;
    qlonglong v = spinBoxNumber(input, prefix(), suffix()).toLongLong(&ok);
    if (!ok) {
        // Only a number of too many digits comes here: the box refuses any other text first.
        const QString text = spinBoxNumber(input, prefix(), suffix());
        if (text.isEmpty() || !std::all_of(text.begin() + (text.startsWith(u'-') ? 1 : 0), text.end(),
                                           [](QChar c) { return c.isDigit(); })) {
            input = QString::number(value());
            return;
        }
        v = text.startsWith(u'-') ? minimum() : maximum();
    }
    input = QString::number(std::clamp<qlonglong>(v, minimum(), maximum()));
}

bool CClampingSpinBox::refuseNoNumber(bool quietOnce)
{
    return m_refusal.refuse(quietOnce);
}

void CClampingSpinBox::focusOutEvent(QFocusEvent* event)
{
    if (!m_refusal.keepsText(*event))
        QSpinBox::focusOutEvent(event);
}

void CClampingSpinBox::keyPressEvent(QKeyEvent* event)
{
    if (!m_refusal.refusesKey(*event))
        QSpinBox::keyPressEvent(event);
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

QSize CClampingSpinBox::sizeHint() const
{
    return widgets::withTypingRoom(QSpinBox::sizeHint(), *this);
}

QSize CClampingSpinBox::minimumSizeHint() const
{
    return widgets::withTypingRoom(QSpinBox::minimumSizeHint(), *this);
}
