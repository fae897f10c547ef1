#pragma once

// The USB firmware update: five steps that ask the device into its chip's
// boot loader, find the port of the boot loader's USB serial driver, confirm
// the file, run the flash programmer unattended on it, and ask for a power
// cycle. The wizard goes forward only.
//
// Who owns what: the wizard copies what it needs of the device (file, chip,
// family, port) when it is made; after step 1 the device's link is closed and
// its document asked to close. The flash programmer's process belongs to the
// application: closing the wizard never ends a running programmer.

#include "shell/QorDeviceDoc.h"

#include <QDateTime>
#include <QPointer>
#include <QProcess>
#include <QString>
#include <QWizard>
#include <QWizardPage>

class CQorDevice;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QSpinBox;

class CBurnlinkUpdate;

class CBurnlinkUpdateStep1 : public QWizardPage
{
    Q_OBJECT
public:
    explicit CBurnlinkUpdateStep1(CBurnlinkUpdate& sheet);
    void initializePage() override;
    bool validatePage() override;
    [[nodiscard]] bool manual() const { return m_manual; }

private:
    CBurnlinkUpdate& m_sheet;
    QLabel* m_keys = nullptr;
    QLabel* m_automatic = nullptr;
    QLabel* m_manualText = nullptr;
    bool m_manual = false;
};

class CBurnlinkUpdateStep2 : public QWizardPage
{
    Q_OBJECT
public:
    explicit CBurnlinkUpdateStep2(CBurnlinkUpdate& sheet);
    void initializePage() override;
    bool validatePage() override;
    [[nodiscard]] QSpinBox* comNumber() const { return m_com; }
    [[nodiscard]] QLabel* comDevice() const { return m_comDevice; }
    [[nodiscard]] int foundPort() const { return m_found; }
    [[nodiscard]] QLabel* driversFolder() const { return m_folder; }

private:
    void showComDevice(int number);
    void showPortList();

    CBurnlinkUpdate& m_sheet;
    QLabel* m_folder = nullptr;
    QSpinBox* m_com = nullptr;
    QLabel* m_comDevice = nullptr; // the terminal the chosen number names
    int m_found = -1;
};

class CBurnlinkUpdateStep3 : public QWizardPage
{
    Q_OBJECT
public:
    explicit CBurnlinkUpdateStep3(CBurnlinkUpdate& sheet);
    void initializePage() override;
    bool validatePage() override;
    [[nodiscard]] QLineEdit* path() const { return m_path; }

private:
    CBurnlinkUpdate& m_sheet;
    QLineEdit* m_path = nullptr;
};

class CBurnlinkUpdateStep4 : public QWizardPage
{
    Q_OBJECT
public:
    explicit CBurnlinkUpdateStep4(CBurnlinkUpdate& sheet);
    void initializePage() override;
    [[nodiscard]] bool isComplete() const override { return m_succeeded; }
    [[nodiscard]] QLabel* doneText() const { return m_done; }
    [[nodiscard]] QProgressBar* bar() const { return m_bar; }

private:
    void startProgrammer();
    void programmerEnded(int exitCode, bool crashed, const QString& startError);

    CBurnlinkUpdate& m_sheet;
    QLabel* m_done = nullptr;
    QProgressBar* m_bar = nullptr;
    bool m_started = false;
    bool m_succeeded = false;
    QDateTime m_resultBefore; // the programmer's result file before this run
};

class CBurnlinkUpdateStep5 : public QWizardPage
{
    Q_OBJECT
public:
    explicit CBurnlinkUpdateStep5(CBurnlinkUpdate& sheet);
};

// The notice before the programmer starts on a Vantorix Vazu: it may have to
// be put into its download mode again by hand.
class CBurnlinkResetMessage : public QDialog
{
    Q_OBJECT
public:
    explicit CBurnlinkResetMessage(QWidget* parent);
    [[nodiscard]] QCheckBox* agreement() const { return m_agreement; }

private:
    QCheckBox* m_agreement = nullptr;
};

class CBurnlinkUpdate : public QWizard
{
    Q_OBJECT
public:
    enum Page
    {
        Step1,
        Step2,
        Step3,
        Step4,
        Step5
    };

    explicit CBurnlinkUpdate(QWidget* parent = nullptr);
    ~CBurnlinkUpdate() override;

    // Takes the copies of the device's firmware data; the device is used
    // again only by step 1.
    void setDevice(CQorDevice* device, CQorDeviceDoc* document);

    [[nodiscard]] CQorDevice* device() const { return m_device; }
    [[nodiscard]] CQorDeviceDoc* document() const { return m_document; }
    [[nodiscard]] const QString& firmwarePath() const { return m_firmwarePath; }
    void setFirmwarePath(const QString& path) { m_firmwarePath = path; }
    [[nodiscard]] const QString& chipName() const { return m_chip; }
    [[nodiscard]] int family() const { return m_family; }
    [[nodiscard]] int firmware() const { return m_firmware; }
    // The COM number of the device's own serial link, 0 for none.
    [[nodiscard]] int linkPort() const { return m_linkPort; }
    // The arguments the flash programmer receives.
    [[nodiscard]] QStringList programmerArguments() const;
    // Releases the device: commits its changed settings, asks it into its boot
    // loader unless that is done by hand, closes its link and its document.
    // False, with the device untouched and the user told, when the changed
    // settings could not be committed.
    bool releaseDevice(bool requestBootLoader);

    [[nodiscard]] CBurnlinkUpdateStep1* step1() const { return m_step1; }
    [[nodiscard]] CBurnlinkUpdateStep2* step2() const { return m_step2; }
    [[nodiscard]] CBurnlinkUpdateStep3* step3() const { return m_step3; }
    [[nodiscard]] CBurnlinkUpdateStep4* step4() const { return m_step4; }
    // The running or last programmer process (it belongs to the application).
    [[nodiscard]] QProcess* programmer() const { return m_programmer; }
    void setProgrammer(QProcess* process) { m_programmer = process; }

private:
    CQorDevice* m_device = nullptr;
    QPointer<CQorDeviceDoc> m_document;
    QString m_firmwarePath;
    QString m_chip;
    int m_family = 255;
    int m_firmware = 0;
    int m_linkPort = 0;
    CBurnlinkUpdateStep1* m_step1;
    CBurnlinkUpdateStep2* m_step2;
    CBurnlinkUpdateStep3* m_step3;
    CBurnlinkUpdateStep4* m_step4;
    CBurnlinkUpdateStep5* m_step5;
    QPointer<QProcess> m_programmer;
};
