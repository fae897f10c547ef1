#pragma once

// The "function and instance" chooser of the switch channel, logic input and
// 1-10 V editors: a list of functions (and sensors) and a second list with
// the instance or the sensor's function.
//
// The lists are tables built from the device (family, firmware, counts,
// sensors), so a test reads them without a window. A function the table does
// not offer (an older firmware's, a sensor that is gone) gets an entry of its
// own at the end, so that confirming without a choice keeps it.

#include <QObject>
#include <QString>

#include <vector>

class CQorDevice;
class QComboBox;

namespace switching {

struct FunctionEntry
{
    enum class Kind
    {
        Function, // a function type; `index` >= 0 fixes its instance (the water-value entries)
        Sensor,   // a sensor; the second list picks its function
        Kept      // the caller's function, which the table does not offer
    };
    Kind kind = Kind::Function;
    int type = 0;
    int index = -1; // the fixed instance, or the sensor number
    QString text;
};

// One choice of the second list: the type it stands for and the instance.
struct SecondChoice
{
    QString text;
    int type = 0;
    int index = 0;
};

enum class ChooserUse
{
    SwitchFunction, // switch channels and logic inputs
    OneToTen        // 1-10 V outputs
};

// The function list for the device, in list order.
[[nodiscard]] std::vector<FunctionEntry> switchFunctionEntries(const CQorDevice& device);
[[nodiscard]] std::vector<FunctionEntry> oneToTenEntries(const CQorDevice& device);
// The second list of an entry; empty when the list is hidden.
[[nodiscard]] std::vector<SecondChoice> secondChoices(ChooserUse use, const FunctionEntry& entry,
                                                      const CQorDevice& device);
// The 1-10 V instances of a type (0 when it has none).
[[nodiscard]] int oneToTenCount(int type, const CQorDevice& device);

class CFunctionChooser : public QObject
{
    Q_OBJECT
public:
    // Fills `functions` and `second` for the function type/index of the caller.
    CFunctionChooser(ChooserUse use, const CQorDevice& device, QComboBox* functions, QComboBox* second,
                     int type, int index, QObject* parent = nullptr);

    // The type and index the user chose (the caller's own when nothing was chosen).
    [[nodiscard]] int type() const;
    [[nodiscard]] int index() const;
    [[nodiscard]] const std::vector<FunctionEntry>& entries() const { return m_entries; }

private:
    void fillSecond(int type, int index);
    void onFunctionChanged();
    [[nodiscard]] const FunctionEntry* currentEntry() const;

    ChooserUse m_use;
    const CQorDevice& m_device;
    QComboBox* m_functions;
    QComboBox* m_second;
    std::vector<FunctionEntry> m_entries;
    std::vector<SecondChoice> m_choices;
    int m_keptType;
    int m_keptIndex;
};

} // namespace switching
