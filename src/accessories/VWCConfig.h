#pragma once

// The wireless control card: the radio channel (11 to 26, 2405 to 2480 MHz)
// and the card's radio address (1 to 31). The caller's values are the
// channel index (channel - 11) and the address; the caller writes them.
// Values outside these ranges go back unchanged unless the user edits them.

#include "widgets/EditorDialog.h"

class QComboBox;
class QSpinBox;

class CVWCConfig final : public CEditorDialog
{
    Q_OBJECT
public:
    static constexpr int kFirstChannel = 11;
    static constexpr int kChannels = 16;

    CVWCConfig(QWidget* parent, int& channelIndex, int& address);

    [[nodiscard]] QComboBox* channelBox() const { return m_channel; }
    [[nodiscard]] QSpinBox* addressBox() const { return m_address; }

protected:
    void store() override;

private:
    int& m_channelIndex;
    int& m_addressOut;
    QComboBox* m_channel = nullptr;
    QSpinBox* m_address = nullptr;
    bool m_addressKept = false;
};
