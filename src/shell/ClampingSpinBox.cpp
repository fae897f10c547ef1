#include "shell/ClampingSpinBox.h"

#include <algorithm>

CClampingSpinBox::CClampingSpinBox(int low, int high, QWidget* parent) : QSpinBox(parent)
{
    setRange(low, high);
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

QValidator::State CClampingSpinBox::validate(QString& input, int& pos) const
{
    const QValidator::State state = QSpinBox::validate(input, pos);
    if (state != QValidator::Invalid)
        return state;
    // Digits that are out of range are allowed while typing; fixup holds them.
    const QString text = input.trimmed();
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
    const qlonglong v = input.trimmed().toLongLong(&ok);
    if (!ok) {
        input = QString::number(value());
        return;
    }
    input = QString::number(std::clamp<qlonglong>(v, minimum(), maximum()));
}
