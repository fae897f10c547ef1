#pragma once

// A date field in which a click selects the section under the mouse (the
// day, the month or the year), so that the digits typed next replace it, as
// in the time fields.

#include <QDateEdit>

namespace widgets {

class SectionDateEdit : public QDateEdit
{
    Q_OBJECT

public:
    explicit SectionDateEdit(QWidget* parent = nullptr);
    explicit SectionDateEdit(QDate date, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace widgets
