#pragma once

// A geographic coordinate as a start page edits it: the size in degrees in an
// edit, the hemisphere in a list beside it. The device keeps signed tenths of
// a degree; the list's second entry stands for the negative sign, whichever
// hemisphere that is on the device.

#include <QWidget>

#include <optional>

namespace form {
class CFormBinding;
class Field;
} // namespace form
class QComboBox;
class QLineEdit;

class CHemisphereRow : public QWidget
{
    Q_OBJECT
public:
    CHemisphereRow(const QString& positive, const QString& negative, QWidget* parent = nullptr);

    void show(double tenths);
    // Nothing when the edit holds no number.
    [[nodiscard]] std::optional<double> take() const;
    // Joins the row to its parameter; the size is held within 0 to `maxDegrees`.
    form::Field& bind(form::CFormBinding& binding, int number, double maxDegrees);

    [[nodiscard]] QLineEdit* edit() const { return m_edit; }
    [[nodiscard]] QComboBox* side() const { return m_side; }

private:
    QLineEdit* m_edit = nullptr;
    QComboBox* m_side = nullptr;
};
