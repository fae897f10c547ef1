#pragma once

// The service page on which a user types a device text command, sees at once
// how the device will read it, sends it and sees the device's answer.

#include "shell/QorDeviceFormView.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class CQorAPIFormView : public CQorDeviceFormView
{
    Q_OBJECT
public:
    explicit CQorAPIFormView(QWidget* parent = nullptr);

    bool UpdateFromDevice(bool full) override;
    bool WriteToDevice() override;

    void OnCommandChanged();
    void OnSend();

    [[nodiscard]] QLineEdit* commandEdit() const { return m_command; }
    [[nodiscard]] QPushButton* sendButton() const { return m_send; }
    [[nodiscard]] QPlainTextEdit* answerEdit() const { return m_answer; }
    [[nodiscard]] QLineEdit* resultNameField() const { return m_resultName; }
    [[nodiscard]] QLineEdit* resourceField() const { return m_resource; }
    [[nodiscard]] QLineEdit* resourceIndexField() const { return m_resourceIndex; }

private:
    QLineEdit* field(const QString& tooltip = {});

    QLineEdit* m_command = nullptr;
    QPushButton* m_send = nullptr;
    QLineEdit* m_result = nullptr;
    QLineEdit* m_resultName = nullptr;
    QLineEdit* m_commandName = nullptr;
    QLineEdit* m_resource = nullptr;
    QLineEdit* m_resourceIndex = nullptr;
    QLineEdit* m_feature = nullptr;
    QLineEdit* m_featureIndex = nullptr;
    QLineEdit* m_string = nullptr;
    QLineEdit* m_value1 = nullptr;
    QLineEdit* m_value2 = nullptr;
    QCheckBox* m_stringFlag = nullptr;
    QPlainTextEdit* m_answer = nullptr;
};
