#pragma once

// "Futterpause" / "Füttern": the feed pauses of a Vantorix (up to four timed
// pauses with a duration and the option to switch the filter off, started by
// hand, by a switching timer or by a feeder) and, on the newer controllers,
// its automatic feeders (capacity, alarm threshold, start by a timer, link to
// a feed pause, manual feeding, refill and numbering). While it is shown the
// page watches the running pauses and each feeder's fill level.

#include "model/BlockDescriptor.h"
#include "platform/Clock.h"
#include "shell/QorDeviceFormView.h"

#include <array>
#include <optional>

class QAbstractButton;
class QLabel;
class QPushButton;
namespace widgets {
class CGridListCtrlEx;
}

class CFeedPauseFormView : public CQorDeviceFormView
{
    Q_OBJECT
public:
    static constexpr int kMax = 4;

    explicit CFeedPauseFormView(QWidget* parent = nullptr);

    void OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex, const QString& title) override;
    void SetModified(bool modified) override;
    void ShowValues() override;
    CQorDeviceDoc* GetConnectedDoc() override;

    void FillLists();
    void PollStatus();
    void OpenRefillDialog(int row);

    // For tests and the screenshot run.
    [[nodiscard]] widgets::CGridListCtrlEx* pauseList() const { return m_pauses; }
    [[nodiscard]] widgets::CGridListCtrlEx* feederList() const { return m_feederList; }
    [[nodiscard]] QPushButton* startButton(int i) const { return m_start.at(static_cast<std::size_t>(i)); }
    [[nodiscard]] QPushButton* feedButton(int i) const { return m_feed.at(static_cast<std::size_t>(i)); }
    [[nodiscard]] QPushButton* linkButton() const { return m_link; }
    [[nodiscard]] QPushButton* unlinkButton() const { return m_unlink; }
    [[nodiscard]] QPushButton* refillButton() const { return m_refill; }
    [[nodiscard]] QPushButton* numberingButton() const { return m_numbering; }
    [[nodiscard]] bool hasFeeders() const { return m_feeders; }

private:
    struct Pause
    {
        std::uint8_t duration = 0; // minutes
        std::uint16_t word = 0; // bit 0 filter off, 1 by timer, 2 by feeder, 4-7 feeder - 1, 8-12 timer - 1
        QString description;
        QString deviceDescription;
    };
    struct Feeder
    {
        std::uint16_t word = 0; // bit 1 by timer, 8-12 timer - 1
        std::uint16_t capacity = 10;
        std::uint16_t threshold = 0;
        QString description;
        QString deviceDescription;
        int lastLevel = -1;
        int lastFlags = 0;
        std::optional<platform::TimePoint> blockedUntil;
    };

    [[nodiscard]] bool pausesDiffer() const;
    [[nodiscard]] bool feedersDiffer() const;
    // Takes an edited cell into the feeder; false for a column that is not edited.
    bool takeFeederCell(Feeder& f, int row, int column);
    void buildControls();
    [[nodiscard]] devlink::BusCode readAll();
    [[nodiscard]] devlink::BusCode writeAll();
    [[nodiscard]] int count() const;
    [[nodiscard]] int columnOfDescription() const { return m_feeders ? 4 : 3; }
    [[nodiscard]] model::Parameter at(int generic, model::Block block, int index) const;
    void sendCommand(std::uint8_t a, std::uint8_t b, std::uint8_t c);
    void onPauseEdited(int row, int column);
    void onFeederEdited(int row, int column);
    void markPauses();
    void showLevel(int i);
    void link(bool on);
    void numberFeeders();

    bool m_feeders = false;
    bool m_statusIcons = false;
    bool m_deviceDescriptions = false;
    std::array<Pause, kMax> m_pauseRecords{};
    std::array<Feeder, kMax> m_feederRecords{};
    // What the device holds, to tell a change from one made undone.
    std::array<Pause, kMax> m_pausesRead{};
    std::array<Feeder, kMax> m_feedersRead{};
    int m_statusCounter = -1;
    form::FlagId m_pausesChanged;
    form::FlagId m_feedersChanged;

    widgets::CGridListCtrlEx* m_pauses = nullptr;
    widgets::CGridListCtrlEx* m_feederList = nullptr;
    std::array<QPushButton*, kMax> m_start{};
    std::array<QPushButton*, kMax> m_feed{};
    QPushButton* m_link = nullptr;
    QPushButton* m_unlink = nullptr;
    QPushButton* m_refill = nullptr;
    QPushButton* m_numbering = nullptr;
    QWidget* m_feederGroup = nullptr;
    QLabel* m_linkText = nullptr;
    QLabel* m_iconNote = nullptr;
};
