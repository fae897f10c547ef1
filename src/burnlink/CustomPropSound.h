#pragma once

#include "burnlink/BurnlinkSettings.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace burnlink {

// The Sound page: a sound for the ERROR and for the END event, a wave file or a beep.
class CCustomPropSound final : public QWidget
{
    Q_OBJECT
public:
    CCustomPropSound(CustomizeSettings& settings, QWidget* parent);
    void apply(const CBurnlinkFolders& folders);
    [[nodiscard]] bool changed() const { return m_changed; }

    QCheckBox* enable;
    QComboBox* event;
    QRadioButton* wave;
    QRadioButton* beep;
    QComboBox* file;

private:
    void applyEnabling();
    void onTypeClicked();
    void onEventChanged();
    void onFileChosen(const QString& text);
    void onFileEdited();
    [[nodiscard]] bool isEnd() const;

    CustomizeSettings& m_settings;
    QGroupBox* m_group;
    QLabel* m_eventLabel;
    QLabel* m_fileLabel;
    QPushButton* m_open;
    QPushButton* m_play;
    QPushButton* m_stop;
    QString m_previousFile;
    bool m_changed = false;
};

} // namespace burnlink
