#pragma once

// "Schaltkanal Eigenschaften": what drives one switch channel - the function
// and its instance, an inverted output, a blackout delay, the feed pauses
// that switch it off and its two descriptions. With channel number 255 the
// same dialog chooses one input of a logic gate: function, instance and
// invert only.

#include "editors/switching/SPFPara.h"
#include "widgets/EditorDialog.h"

#include <array>

class CQorDevice;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace switching {
class CFunctionChooser;
}

class CEditSPF final : public CEditorDialog
{
    Q_OBJECT
public:
    static constexpr int kLogicInput = 255;
    // The longest description the device stores.
    static constexpr int kDeviceDescriptionLength = 16;

    CEditSPF(QWidget* parent, CSPFPara& record, int channel, const CQorDevice& device);

    [[nodiscard]] QComboBox* functionList() const { return m_functions; }
    [[nodiscard]] QComboBox* secondList() const { return m_second; }
    [[nodiscard]] QCheckBox* invertBox() const { return m_invert; }
    [[nodiscard]] QSpinBox* delayEdit() const { return m_delay; }
    [[nodiscard]] QLineEdit* programDescriptionEdit() const { return m_programText; }
    [[nodiscard]] QLineEdit* deviceDescriptionEdit() const { return m_deviceText; }
    [[nodiscard]] QCheckBox* feedPauseBox(int i) const { return m_feedPause.at(static_cast<std::size_t>(i)); }

protected:
    void store() override;

private:
    void buildChannelControls(const CQorDevice& device);

    CSPFPara& m_record;
    int m_channel;
    QComboBox* m_functions = nullptr;
    QComboBox* m_second = nullptr;
    QCheckBox* m_invert = nullptr;
    QSpinBox* m_delay = nullptr;
    QLineEdit* m_programText = nullptr;
    QLineEdit* m_deviceText = nullptr;
    std::array<QCheckBox*, 4> m_feedPause{};
    switching::CFunctionChooser* m_chooser = nullptr;
};
