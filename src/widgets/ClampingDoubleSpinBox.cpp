#include "widgets/ClampingDoubleSpinBox.h"

#include "widgets/ClampingSpinBox.h"
#include "widgets/NumberText.h"
#include "widgets/TypingRoom.h"

#include <QLineEdit>

#include <algorithm>
#include <cmath>

namespace {

// Characters that can be part of a number on its way to being typed.
bool numberLike(const QString& text)
{
    if (text.size() > 24)
        return false;
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.isDigit() || c == u'-' || c == u'+' || c == u'.' || c == u',' || c == u' ';
    });
}

} // namespace

CClampingDoubleSpinBox::CClampingDoubleSpinBox(QWidget* parent)
    : QDoubleSpinBox(parent), m_refusal(*this, *lineEdit(), false, [this] {
          return !spinBoxNumber(lineEdit()->text(), prefix(), suffix()).isEmpty() && !typedNumber();
      })
{
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

std::optional<double> CClampingDoubleSpinBox::typedNumber() const
{
    return numberIn(spinBoxNumber(lineEdit()->text(), prefix(), suffix()));
}

std::optional<double> CClampingDoubleSpinBox::numberIn(const QString& text) const
{
    // The user's separator and the point both separate the decimals; another
    // separator makes it no number ("0,40" where the point is the separator).
    if (!numberLike(text))
        return std::nullopt;
    const auto v = widgets::readLeadingNumber(text, locale());
    if (!v || !std::isfinite(*v))
        return std::nullopt;
    return v;
}

QValidator::State CClampingDoubleSpinBox::validate(QString& input, int& pos) const
{
    const QString text = spinBoxNumber(input, prefix(), suffix());
    if (text.isEmpty())
        return QValidator::Intermediate;
    const auto v = numberIn(text);
    // Out of range, too many decimals or no number: taken while typing,
    // held or refused when the field is left.
    if (!v || *v < minimum() || *v > maximum())
        return QValidator::Intermediate;
    // A typed point where the user's separator is another is made that one
    // when the field is left, never read as a group separator.
    if (text.contains(u'.') && locale().decimalPoint() != QStringLiteral("."))
        return QValidator::Intermediate;
    return QDoubleSpinBox::validate(input, pos) == QValidator::Acceptable ? QValidator::Acceptable
                                                                          : QValidator::Intermediate;
}

void CClampingDoubleSpinBox::fixup(QString& input) const
{
    const auto typed = numberIn(spinBoxNumber(input, prefix(), suffix()));
    if (!typed) {
        input = textFromValue(value());
        return;
    }
    const double scale = std::pow(10.0, decimals());
    input = textFromValue(std::clamp(std::round(*typed * scale) / scale, minimum(), maximum()));
}

bool CClampingDoubleSpinBox::refuseNoNumber(bool quietOnce)
{
    return m_refusal.refuse(quietOnce);
}

void CClampingDoubleSpinBox::focusOutEvent(QFocusEvent* event)
{
    if (!m_refusal.keepsText(*event))
        QDoubleSpinBox::focusOutEvent(event);
}

void CClampingDoubleSpinBox::keyPressEvent(QKeyEvent* event)
{
    if (!m_refusal.refusesKey(*event))
        QDoubleSpinBox::keyPressEvent(event);
}

QSize CClampingDoubleSpinBox::sizeHint() const
{
    return widgets::withTypingRoom(QDoubleSpinBox::sizeHint(), *this);
}

QSize CClampingDoubleSpinBox::minimumSizeHint() const
{
    return widgets::withTypingRoom(QDoubleSpinBox::minimumSizeHint(), *this);
}
