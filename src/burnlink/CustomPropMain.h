#pragma once

#include "burnlink/BurnlinkSettings.h"

#include <QDialog>

class QCheckBox;
class QTabWidget;

namespace burnlink {

class CCustomPropSound;

// The settings sheet: the Sound page and the Tooltips page, on a copy of the settings.
class CCustomPropMain final : public QDialog
{
    Q_OBJECT
public:
    CCustomPropMain(const CustomizeSettings& settings, CBurnlinkFolders folders, QWidget* parent);
    [[nodiscard]] CCustomPropSound* soundPage() const { return m_sound; }
    [[nodiscard]] QCheckBox* toolTips() const { return m_toolTips; }
    void apply();

private:
    CustomizeSettings m_settings;
    CBurnlinkFolders m_folders;
    QTabWidget* m_tabs;
    CCustomPropSound* m_sound;
    QCheckBox* m_toolTips;
    bool m_toolPageShown = false;
};

} // namespace burnlink
