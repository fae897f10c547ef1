#pragma once

// The device's clock on a start page: time, date and "PC- Zeit", which puts
// the computer's local time into both pickers. The device keeps the time as
// minutes since midnight and the date as days since 1 January 2000. While the
// page is visible both follow the device, except while the user edits them or
// an edit waits to be written.

#include <QWidget>

#include <functional>

class CQorDevice;
class QDateEdit;
class QPushButton;
class QTimeEdit;
namespace form {
class CFormBinding;
class Field;
} // namespace form

class CClockRow : public QWidget
{
    Q_OBJECT
public:
    explicit CClockRow(QWidget* parent = nullptr);

    struct Fields
    {
        form::Field* time;
        form::Field* date;
    };
    // Joins the pickers to their parameters, as live fields or as part of the
    // page's read; what is read is also kept in the device object for the
    // pages that compare with it.
    Fields bind(form::CFormBinding& binding, int timeNumber, int dateNumber,
                std::function<CQorDevice*()> device, bool live = true);
    // Shows a value read outside the binding (a page that refreshes the clock itself).
    void showTime(double minutes);
    void showDate(double deviceDay);

    [[nodiscard]] QTimeEdit* timeEdit() const { return m_time; }
    [[nodiscard]] QDateEdit* dateEdit() const { return m_date; }
    [[nodiscard]] QPushButton* pcTimeButton() const { return m_pcTime; }

private:
    void takePcTime();

    QTimeEdit* m_time = nullptr;
    QDateEdit* m_date = nullptr;
    QPushButton* m_pcTime = nullptr;
    form::CFormBinding* m_binding = nullptr;
    Fields m_fields{nullptr, nullptr};
    std::function<CQorDevice*()> m_device;
};
