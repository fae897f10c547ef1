#pragma once

// "Dynamischer Sollwert": where one dynamic set-point channel of a
// controller takes its set-point from - nowhere, the reading of another
// sensor, a schedule file on the controller's web server, or a web service
// (not offered yet) - together with the channel's sensor kind and an offset
// in that kind's unit. The channel's parameters lie in the device's
// set-point block, one element per channel as the device describes it.

#include "shell/QorDeviceFormView.h"

#include <cstdint>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class CDynamicNominalValue : public CQorDeviceFormView
{
    Q_OBJECT
public:
    explicit CDynamicNominalValue(QWidget* parent = nullptr);

    void OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex, const QString& title) override;
    bool UpdateFromDevice(bool full) override;
    void ShowValues() override;

    // The channel's parameters lie this far from the block's first element;
    // nothing when the device did not describe the block or has no such channel.
    [[nodiscard]] std::optional<std::uint16_t> channelShift() const { return m_shift; }
    [[nodiscard]] int sensorKind() const;
    [[nodiscard]] int groupCount() const { return m_groupCount; }

    // Opens the set-point file of the name in the edit.
    void OnEditFile();

    [[nodiscard]] QButtonGroup* sourceGroup() const { return m_source; }
    [[nodiscard]] QComboBox* kindBox() const { return m_kind; }
    [[nodiscard]] QLineEdit* offsetEdit() const { return m_offset; }
    [[nodiscard]] QLabel* unitLabel() const { return m_unit; }
    [[nodiscard]] QSpinBox* groupBox() const { return m_group; }
    [[nodiscard]] QSpinBox* indexBox() const { return m_index; }
    [[nodiscard]] QLineEdit* fileNameEdit() const { return m_fileName; }
    [[nodiscard]] QCheckBox* ignoreYearBox() const { return m_ignoreYear; }
    [[nodiscard]] QPushButton* editFileButton() const { return m_editFile; }
    [[nodiscard]] QLabel* unavailableLabel() const { return m_unavailable; }

private:
    void buildControls();
    void bindControls(std::uint16_t shift);
    void onKindChosen();
    [[nodiscard]] int firmware() const;
    [[nodiscard]] int decimals() const;
    [[nodiscard]] bool hasFiles() const;
    devlink::BusCode readFileName();
    devlink::BusCode writeFileName();

    QButtonGroup* m_source = nullptr;
    QComboBox* m_kind = nullptr;
    QLineEdit* m_offset = nullptr;
    QLabel* m_unit = nullptr;
    QGroupBox* m_sensorGroup = nullptr;
    QSpinBox* m_group = nullptr;
    QSpinBox* m_index = nullptr;
    QLabel* m_fileLabel = nullptr;
    QLineEdit* m_fileName = nullptr;
    QLineEdit* m_extension = nullptr;
    QCheckBox* m_ignoreYear = nullptr;
    QPushButton* m_editFile = nullptr;
    QLabel* m_unavailable = nullptr;
    form::Field* m_offsetField = nullptr;
    int m_shownKind = 0; // the kind the offset belongs to
    form::FlagId m_fileNameChanged;
    QString m_fileNameRead; // as the device holds it, without its extension
    std::optional<std::uint16_t> m_shift;
    int m_groupCount = 3;
    int m_readSource = 0; // a source the page does not know is kept as read
};
