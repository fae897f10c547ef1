#pragma once

// A notice shown while a dosing unit is being renumbered: which of the unit's
// four keys gives which pump numbers.

#include "widgets/EditorDialog.h"

class CChangeNumberOfDosingUnitInfo final : public CEditorDialog
{
    Q_OBJECT
public:
    explicit CChangeNumberOfDosingUnitInfo(QWidget* parent = nullptr);
};
