#pragma once

// What the controllers' start pages share: while the page is the visible tab,
// each idle tick refreshes the device's clock and the page's other live
// values, and the focus goes back to a field that is no clock picker, or the
// clock would stop running. A clock that cannot be read asks whether to drop
// the link; a link that is gone altogether is the device's to report.

#include "shell/QorDeviceFormView.h"

class CStartFormView : public CQorDeviceFormView
{
    Q_OBJECT
public:
    CQorDeviceDoc* GetConnectedDoc() override;

protected:
    using CQorDeviceFormView::CQorDeviceFormView;

    // The field that takes the focus whenever the page becomes visible, and
    // the clock's two fields of the page's form.
    void setClock(QWidget* focusHolder, const form::Field* time, const form::Field* date);

private:
    // Whether the focus is in a field of the page other than a clock picker.
    [[nodiscard]] bool userHoldsAField() const;

    QWidget* m_focusHolder = nullptr;
    const form::Field* m_timeField = nullptr;
    const form::Field* m_dateField = nullptr;
    bool m_refocus = true;
};
