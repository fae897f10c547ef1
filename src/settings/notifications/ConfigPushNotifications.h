#pragma once

// The push notification settings of a device: per kind of event, whether the
// device notifies its owner when the event begins, while it lasts and when it
// ends, and after how many minutes a lasting event is notified again.
//
// The dialog edits four values of its caller (three masks and the repeat
// time); the caller reads and writes them on the device. OK hands all four
// back, Cancel none.

#include "widgets/EditorDialog.h"

#include <cstdint>
#include <vector>

class CQorDevice;
class QLineEdit;
namespace widgets {
class CGridListCtrlEx;
}

class CConfigPushNotifications : public CEditorDialog
{
    Q_OBJECT
public:
    CConfigPushNotifications(QWidget* parent, const CQorDevice* device, std::uint32_t& firstMask,
                             std::uint32_t& secondMask, std::uint32_t& thirdMask,
                             std::int32_t& repeatMinutes);

    // The event bits a device of this family and firmware offers, in list order.
    [[nodiscard]] static std::vector<int> OfferedEvents(int typeCode, int firmware);
    // The text of one event bit.
    [[nodiscard]] static QString EventText(int bit);

    [[nodiscard]] widgets::CGridListCtrlEx* list() const { return m_list; }
    [[nodiscard]] QLineEdit* repeatEdit() const { return m_repeat; }

protected:
    void store() override;

private:
    std::uint32_t& m_first;
    std::uint32_t& m_second;
    std::uint32_t& m_third;
    std::int32_t& m_repeatMinutes;
    widgets::CGridListCtrlEx* m_list = nullptr;
    QLineEdit* m_repeat = nullptr;
};
