#pragma once

// The flow presets: named current-pump group settings that the user applies
// to a program and extends. They are kept in two files of one layout, the
// shipped presets in the program's data and the user's in the data folder:
//
//   {"CurrentPumpGroupParaSetTemplates":[{...16 members...}, ...]}
//
// written compact; an empty list is the JSON literal null.

#include "editors/water/CurrentPumpGroupParaSet.h"

#include <QString>

#include <vector>

class CPumpPresetList
{
public:
    // What the device can do decides which presets are offered: without the
    // newer current-pump functions a preset with a wave pattern or the flow
    // sensor mode is kept aside, and written back with the rest.
    explicit CPumpPresetList(bool newerFunctions = true) : m_newerFunctions(newerFunctions) {}

    // Adds the presets of a file. False when the file is missing, cannot be
    // read or is no JSON; the list stays as it was. A preset whose name is
    // listed already is skipped unless `allowDuplicates`; one whose values lie
    // outside what the editor offers is skipped always.
    bool load(const QString& path, bool allowDuplicates);
    // Writes the whole list (the presets kept aside included) by temporary
    // file and rename. A file that exists but did not load is set aside first.
    [[nodiscard]] bool save(const QString& path, QString* error = nullptr) const;
    // The seven built-in names, every value at its default.
    void resetToBuiltIn();

    [[nodiscard]] std::vector<CCurrentPumpGroupParaSet>& presets() { return m_presets; }
    [[nodiscard]] const std::vector<CCurrentPumpGroupParaSet>& presets() const { return m_presets; }
    [[nodiscard]] int indexOf(const QString& description) const;

    // The shipped file, and the user's (its folder is made when it is saved).
    [[nodiscard]] static QString shippedPath();
    [[nodiscard]] static QString userPath();
    // The user's file is written when an editor closes; a file found damaged
    // when it was loaded is set aside before that.
    void loadBoth();
    void saveUser() const;

    // A preset's values are ones the editor and the device can take.
    [[nodiscard]] static bool isSound(const CCurrentPumpGroupParaSet& preset);

private:
    bool m_newerFunctions;
    std::vector<CCurrentPumpGroupParaSet> m_presets;
    std::vector<CCurrentPumpGroupParaSet> m_heldAside;
    bool m_userFileDamaged = false;
};
