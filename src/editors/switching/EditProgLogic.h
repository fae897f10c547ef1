/*
 * Declares the gate editor, which works on a copy and holds references to the caller's record and
 * to the device. Both must outlive the dialog. UpdateInputTexts() and UpdateLabels() derive the
 * display from the copy and the selected function, and store() carries the copy back.
 */
#pragma once

// "Programmierbare Logik": one gate - its logic function, its two inputs
// (each a switch function, chosen with the switch channel editor), its time
// and its description.

#include "editors/switching/ProgLogicPara.h"
#include "widgets/EditorDialog.h"

class CQorDevice;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CEditProgLogic final : public CEditorDialog
{
    Q_OBJECT
public:
    // Upper limit of the gate's time in seconds, that is eight hours; it fits the 16-bit time
    // field.
    static constexpr int kMaxTime = 28800;

    CEditProgLogic(QWidget* parent, CProgLogicPara& record, const CQorDevice& device);

    [[nodiscard]] QComboBox* functionList() const { return m_function; }
    [[nodiscard]] QLineEdit* input1Edit() const { return m_input1; }
    [[nodiscard]] QLineEdit* input2Edit() const { return m_input2; }
    [[nodiscard]] QPushButton* changeInput1() const { return m_change1; }
    [[nodiscard]] QPushButton* changeInput2() const { return m_change2; }
    [[nodiscard]] QLabel* label1() const { return m_label1; }
    [[nodiscard]] QLabel* label2() const { return m_label2; }
    [[nodiscard]] QLineEdit* descriptionEdit() const { return m_description; }

protected:
    void store() override;

private:
    void UpdateInputTexts();
    void UpdateLabels();
    void OnFunctionChanged();
    void OnChangeInput(int input);

    CProgLogicPara& m_record;
    // Working state of the dialog: OnChangeInput() writes here, and m_record receives it as a
    // whole in store().
    CProgLogicPara m_copy;
    const CQorDevice& m_device;
    QComboBox* m_function = nullptr;
    QLineEdit* m_input1 = nullptr;
    QLineEdit* m_input2 = nullptr;
    QPushButton* m_change1 = nullptr;
    QPushButton* m_change2 = nullptr;
    QLabel* m_label1 = nullptr;
    QLabel* m_label2 = nullptr;
    QLabel* m_seconds = nullptr;
    QLineEdit* m_description = nullptr;
};
