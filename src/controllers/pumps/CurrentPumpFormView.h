#pragma once

// The base of the current-pump group pages: the pumps with their groups, and
// what the user does with them on every such page - put the selected pumps
// into this group, take them out of it, edit one pump's settings. Each page
// names its lists, the change flags those edits set, and whether a pump that
// joins this group leaves its other groups.

#include "controllers/pumps/CurrentPumpAssignment.h"
#include "shell/QorDeviceFormView.h"

namespace widgets {
class CGridListCtrlEx;
}

class CCurrentPumpFormView : public CQorDeviceFormView
{
    Q_OBJECT
public:
    explicit CCurrentPumpFormView(QWidget* parent = nullptr);

    void SetModified(bool modified) override;
    CQorDeviceDoc* GetConnectedDoc() override;

    void OnEditPump();
    void OnRemovePumps();
    void OnAssignPumps();

    // For tests.
    [[nodiscard]] const CCurrentPumpAssignment& pumps() const { return m_pumps; }

protected:
    struct PumpLists
    {
        widgets::CGridListCtrlEx* members = nullptr;  // this group's pumps, to take out
        widgets::CGridListCtrlEx* others = nullptr;   // the other pumps, to put in
        widgets::CGridListCtrlEx* settings = nullptr; // the pumps' settings, to edit
        form::FlagId assignmentChanged;
        form::FlagId pumpsChanged;
        bool exclusive = false; // a pump put in leaves its other groups
    };
    void setPumpLists(const PumpLists& lists) { m_lists = lists; }

    [[nodiscard]] int group() const { return subIndex(); }
    // Sets the flag and marks the page modified for a user's change.
    void flag(form::FlagId id);
    // The pump editor and the settings list show the controller's descriptions.
    [[nodiscard]] virtual bool deviceNames() const { return false; }
    // Fills the pump lists again after the group's pumps changed.
    virtual void refillPumpLists() = 0;
    // One step of the live display, on every tick while the page is shown.
    virtual void RefreshLiveStatus() = 0;

    CCurrentPumpAssignment m_pumps;

private:
    PumpLists m_lists;
};
