#pragma once

// The one page that stands for every page this version does not have: it
// names the function, says that it is missing, and never talks to the device.

#include "shell/QorDeviceFormView.h"

class QLabel;

class CUnavailableFormView : public CQorDeviceFormView
{
    Q_OBJECT
public:
    explicit CUnavailableFormView(QWidget* parent = nullptr);

    void OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex, const QString& title) override;
    bool UpdateFromDevice(bool full) override;
    bool WriteToDevice() override;

    // Disables a control whose function this version lacks, and says so in its tooltip.
    static void markUnavailable(QWidget* control);
    [[nodiscard]] static QString unavailableText();

    [[nodiscard]] QString caption() const;
    [[nodiscard]] QString notice() const;

private:
    QLabel* m_caption = nullptr;
    QLabel* m_notice = nullptr;
};
