#pragma once

// Base of the dialogs that edit one item of their caller.
//
// An editor works on a copy of the caller's values and hands them back only
// when the user confirms: OK (or Enter) first takes what is typed into every
// spin box and time field, as leaving the field would, then holds every
// limited field within its limits, then asks validate(); a false answer keeps
// the dialog open with what the user typed (validate() tells the user why).
// Only then does store() write the copy back through the caller's pointers or
// references, and the dialog closes with Accepted. Cancel, Escape and the
// window's close button store nothing.
//
// Limits that apply on focus loss are declared with holdWithin(), so they also
// apply on OK and Enter.
//
// The editor opens with the focus in its first control (unless the editor put
// it elsewhere), and Tab goes through the controls before the buttons, so that
// what the user types at once goes into the first field.

#include <QDialog>

#include <functional>
#include <vector>

class QDialogButtonBox;
class QVBoxLayout;

class CEditorDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CEditorDialog(QWidget* parent = nullptr, const QString& title = {});

    // The layout above the buttons, for the editor's own controls.
    [[nodiscard]] QVBoxLayout* contentLayout() const { return m_content; }
    [[nodiscard]] QDialogButtonBox* buttons() const { return m_buttons; }

    // Holds a line edit's or spin box's number within [low, high] when it
    // loses focus, takes Enter, and on OK. Text that is no number stays as
    // typed and OK refuses it with the usual message; in a hidden or disabled
    // edit it becomes the number the dialog last put there (`low` when it
    // never had one).
    void holdWithin(QWidget* control, double low, double high, int decimals = 0);

    // Never narrower than the width the editor asks for, so that the opening
    // size measures wrapped texts at the width they are shown in.
    [[nodiscard]] QSize sizeHint() const override;

public Q_SLOTS:
    void accept() override;

protected:
    // Tab follows the layout, whatever order the editor made its controls in,
    // and the editor opens on its first control unless it chose another.
    void showEvent(QShowEvent* event) override;
    // False keeps the dialog open; the editor has told the user why.
    virtual bool validate() { return true; }
    // Writes the edited copy back to the caller.
    virtual void store() {}

private:
    struct Hold
    {
        QWidget* control;
        double low;
        double high;
        int decimals;
    };
    void hold(const Hold& h);

    QVBoxLayout* m_content = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    std::vector<Hold> m_holds;
    bool m_shown = false;
};
