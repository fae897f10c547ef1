#pragma once

// The editor of one e-mail entry that the controller sends itself.

#include "settings/notifications/EmailVantorix.h"
#include "widgets/EditorDialog.h"

#include <QTime>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimeEdit;

class CEditEmailVantorix : public CEditorDialog
{
    Q_OBJECT
public:
    CEditEmailVantorix(QWidget* parent, CEmailVantorix* entry);

    // The macros the controller fills in when it sends: item text and inserted text.
    struct Macro
    {
        QString item;
        QString text;
    };
    [[nodiscard]] static std::vector<Macro> Macros();

    [[nodiscard]] QLineEdit* recipientEdit() const { return m_recipient; }
    [[nodiscard]] QLineEdit* subjectEdit() const { return m_subject; }
    [[nodiscard]] QPlainTextEdit* textEdit() const { return m_text; }
    [[nodiscard]] QComboBox* macroList() const { return m_macros; }
    [[nodiscard]] QPushButton* insertButton() const { return m_insert; }
    [[nodiscard]] QLabel* counter() const { return m_counter; }
    [[nodiscard]] QComboBox* conditionList() const { return m_condition; }
    [[nodiscard]] QComboBox* timingList() const { return m_timing; }
    [[nodiscard]] QLabel* timeLabel() const { return m_timeLabel; }
    [[nodiscard]] QTimeEdit* timePicker() const { return m_time; }

protected:
    void store() override;

private:
    void fillTimings();
    void showTimeControls();
    // Grows the window when rows appear, so that nothing lies over the message.
    void fitHeight();
    void updateCounter();
    void insertMacro();

    CEmailVantorix* m_entry;
    QLineEdit* m_recipient = nullptr;
    QLineEdit* m_subject = nullptr;
    QPlainTextEdit* m_text = nullptr;
    QComboBox* m_macros = nullptr;
    QPushButton* m_insert = nullptr;
    QLabel* m_counter = nullptr;
    QComboBox* m_condition = nullptr;
    QComboBox* m_timing = nullptr;
    QLabel* m_timeLabel = nullptr;
    QTimeEdit* m_time = nullptr;
    bool m_cutting = false;
    QTime m_shownTime;
};
