#pragma once

// The service page for testing the device bus by hand: read and write
// parameters by number, watch one continuously, write texts and byte blocks,
// and copy a range of device memory to a dump file and back.

#include "shell/QorDeviceFormView.h"

#include <array>
#include <cstdint>
#include <optional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSlider;

class CSWMBusFormView : public CQorDeviceFormView
{
    Q_OBJECT
public:
    static constexpr int kRows = 7; // row 0, the table rows 1 to 5, the slider row 6
    static constexpr int kSliderRow = 6;

    explicit CSWMBusFormView(QWidget* parent = nullptr);

    void OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex, const QString& title) override;
    bool UpdateFromDevice(bool full) override;
    bool WriteToDevice() override;
    CQorDeviceDoc* GetConnectedDoc() override;

    void ReadRow(int row);
    void WriteRow(int row);
    void OnSliderReleased();
    void OnMinChanged();
    void OnMaxChanged();
    void OnWriteText();
    void OnDumpRead();
    void OnDumpWrite();

    // The binary text of a value: bit 0 last, a blank before every eighth bit.
    [[nodiscard]] static QString binaryText(std::uint32_t value);

    [[nodiscard]] QLineEdit* numberEdit(int row) const { return m_numbers[static_cast<std::size_t>(row)]; }
    [[nodiscard]] QLineEdit* valueEdit(int row) const { return m_values[static_cast<std::size_t>(row)]; }
    [[nodiscard]] QPushButton* readButton(int row) const { return m_read[static_cast<std::size_t>(row)]; }
    [[nodiscard]] QPushButton* writeButton(int row) const { return m_write[static_cast<std::size_t>(row)]; }
    [[nodiscard]] QCheckBox* autoRefreshBox() const { return m_autoRefresh; }
    [[nodiscard]] QCheckBox* signedBox() const { return m_signed; }
    [[nodiscard]] QCheckBox* binaryBox() const { return m_binary; }
    [[nodiscard]] QLineEdit* hexEdit() const { return m_hex; }
    [[nodiscard]] QLineEdit* binaryEdit() const { return m_binaryText; }
    [[nodiscard]] QLineEdit* textEdit() const { return m_text; }
    [[nodiscard]] QLineEdit* bytesEdit() const { return m_bytes; }
    [[nodiscard]] QLineEdit* addressEdit() const { return m_address; }
    [[nodiscard]] QLineEdit* dumpStartEdit() const { return m_dumpStart; }
    [[nodiscard]] QLineEdit* dumpEndEdit() const { return m_dumpEnd; }
    [[nodiscard]] QPushButton* dumpReadButton() const { return m_dumpRead; }
    [[nodiscard]] QPushButton* dumpWriteButton() const { return m_dumpWrite; }
    [[nodiscard]] QPushButton* textWriteButton() const { return m_textWrite; }
    [[nodiscard]] QSlider* slider() const { return m_slider; }

private:
    struct Values
    {
        std::array<std::uint32_t, kRows> numbers{0, 10300, 10301, 10302, 10303, 10304, 0};
        std::array<double, kRows> values{};
        int address = -1;
    };
    enum class Field
    {
        Number,
        Value,
        Address,
    };
    // The number typed into a field of that kind, held within its limits, or
    // nothing when the text is no number.
    [[nodiscard]] std::optional<double> typed(Field kind, const QLineEdit* field) const;
    // Takes what the user typed, also into a field not yet left; text that is
    // no number keeps the old value.
    void takeValues();
    // A field left: it shows the number taken, or, for text that is no
    // number, its old value again and the usual message.
    void onFieldLeft(Field kind, int row);
    void showTable();
    [[nodiscard]] int busAddress() const;
    // Asks whether to drop the link after a failed exchange.
    void askAboutLink();

    Values m_v;
    std::array<QLineEdit*, kRows> m_numbers{};
    std::array<QLineEdit*, kRows> m_values{};
    std::array<QPushButton*, kRows> m_read{};
    std::array<QPushButton*, kRows> m_write{};
    QCheckBox* m_autoRefresh = nullptr;
    QCheckBox* m_signed = nullptr;
    QLineEdit* m_hex = nullptr;
    QLineEdit* m_binaryText = nullptr;
    QLineEdit* m_text = nullptr;
    QCheckBox* m_binary = nullptr;
    QPushButton* m_textWrite = nullptr;
    QLineEdit* m_bytes = nullptr;
    QSlider* m_slider = nullptr;
    QLineEdit* m_sliderMin = nullptr;
    QLineEdit* m_sliderMax = nullptr;
    QLineEdit* m_address = nullptr;
    QLineEdit* m_dumpStart = nullptr;
    QLineEdit* m_dumpEnd = nullptr;
    QPushButton* m_dumpRead = nullptr;
    QPushButton* m_dumpWrite = nullptr;
};
