#pragma once

// A time field in which a click selects the section under the mouse (the
// hours or the minutes), so that the digits typed next replace it. Without
// this the cursor sits at the end of a full section and the digits go
// nowhere.

#include <QTimeEdit>

namespace widgets {

class SectionTimeEdit : public QTimeEdit
{
    Q_OBJECT

public:
    explicit SectionTimeEdit(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace widgets
