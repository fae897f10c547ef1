#pragma once

// The editor of one of the PC's e-mail entries: recipients, subject, the text
// template with its placeholders, and when to send it.

#include "settings/notifications/Email.h"
#include "widgets/EditorDialog.h"

#include <QTime>

class CQorDevice;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTimeEdit;

class CEditEmail : public CEditorDialog
{
    Q_OBJECT
public:
    static constexpr int kTextLength = 256;

    // `device` is the document's connected device, or null.
    CEditEmail(QWidget* parent, CEmail* entry, const CQorDevice* device);

    // The placeholder that an item of the list "Variabler Text" stands for.
    [[nodiscard]] static QString Placeholder(int number);

    [[nodiscard]] QLineEdit* recipientsEdit() const { return m_recipients; }
    [[nodiscard]] QLineEdit* subjectEdit() const { return m_subject; }
    [[nodiscard]] QPlainTextEdit* textEdit() const { return m_text; }
    [[nodiscard]] QListWidget* variables() const { return m_variables; }
    [[nodiscard]] QPushButton* insertButton() const { return m_insert; }
    [[nodiscard]] QComboBox* conditionList() const { return m_condition; }
    [[nodiscard]] QLabel* timeLabel() const { return m_timeLabel; }
    [[nodiscard]] QTimeEdit* timePicker() const { return m_time; }

protected:
    void store() override;

private:
    void showTimeControls();
    void insertPlaceholder();
    void holdTextLength();

    CEmail* m_entry;
    QLineEdit* m_recipients = nullptr;
    QLineEdit* m_subject = nullptr;
    QPlainTextEdit* m_text = nullptr;
    QListWidget* m_variables = nullptr;
    QPushButton* m_insert = nullptr;
    QComboBox* m_condition = nullptr;
    QLabel* m_timeLabel = nullptr;
    QTimeEdit* m_time = nullptr;
    bool m_holding = false;
    QTime m_shownTime;
};
