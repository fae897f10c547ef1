#pragma once

// The "Messdaten" page of the controllers and dosers: which sensors the
// device records in its measurement memory, how often, how full the memory
// is, the read-out into a file, clearing the memory and the charts.
//
// Two kinds of memory share this page. The newer devices keep time-stamped
// datasets (CMeasurementV2FormView); the older controllers keep rows of
// values without time stamps (CMeasurementFormView). This base holds what
// both show and write: the sensor list with its check boxes, the recording
// period and the buttons, which stay locked while a read-out runs.

#include "shell/QorDeviceFormView.h"

#include <QString>

#include <memory>
#include <optional>

class QFormLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QVBoxLayout;
class CSensor;
namespace widgets {
class CGridListCtrlEx;
class CProgressDialog;
} // namespace widgets

class CMeasurementMemoryFormView : public CQorDeviceFormView
{
    Q_OBJECT
public:
    void OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex, const QString& title) override;
    // While the page is shown, every 10th tick refreshes the memory's state.
    CQorDeviceDoc* GetConnectedDoc() override;
    // A first change may be refused (AllowSettingChange): the controls then
    // show the device's values again and the page stays unmodified.
    void SetModified(bool modified) override;
    void ShowValues() override;

    // Reads the memory out into a file, with the buttons locked meanwhile.
    void OnReadOutAndSave();
    // Opens the charts of the file last read out and shown; without one
    // the charts ask for a file.
    void OnShowCharts();
    // Asks (message 143) and clears the device's memory.
    void OnDeleteAll();

    // The name a sensor is shown with: the user's description, else its default name.
    [[nodiscard]] static QString SensorName(CQorDevice& device, int index);
    // Whether the device records the sensor in its memory (flag bit 1).
    [[nodiscard]] static bool IsRecorded(const CSensor& sensor);
    // The unit the sensor's own pages show its value in: a unit that its kind
    // does not have (an index above 2 among them) is the first unit.
    [[nodiscard]] static int UnitIndexOf(const CSensor& sensor);

    // For tests and the screenshot run.
    [[nodiscard]] widgets::CGridListCtrlEx* sensorList() const { return m_sensors; }
    [[nodiscard]] QLineEdit* periodEdit() const { return m_period; }
    [[nodiscard]] QPushButton* readOutButton() const { return m_readOut; }
    [[nodiscard]] QPushButton* deleteButton() const { return m_delete; }
    [[nodiscard]] QPushButton* chartsButton() const { return m_charts; }
    [[nodiscard]] QProgressBar* fillBar() const { return m_fill; }
    [[nodiscard]] bool isReadingOut() const { return m_readingOut; }

protected:
    // `periodParameter`: the recording period in minutes, 1-720; `clearParameter`:
    // written 0, it empties the memory.
    CMeasurementMemoryFormView(model::Parameter periodParameter, model::Parameter clearParameter,
                               const QString& chartsLabel, QWidget* parent);
    // Binds the write of the recorded sensors; the subclass calls it at the end
    // of its constructor, so that its own settings are written before them.
    void BindSensorWrite();

    // The page's parts, for the subclass to add its own rows.
    [[nodiscard]] QVBoxLayout* pageLayout() const { return m_pageLayout; }
    [[nodiscard]] QFormLayout* settingsForm() const { return m_settingsForm; }
    [[nodiscard]] QFormLayout* statusForm() const { return m_statusForm; }
    [[nodiscard]] form::Field& periodField() { return *m_periodField; }

    // The indexes of the sensors in the list, in list order.
    [[nodiscard]] std::vector<int> listedSensors() const;
    // Whether the memory holds something to read out or clear.
    virtual bool HasStoredData() const = 0;
    // The read-out itself, run by OnReadOutAndSave.
    virtual void ReadOutAndSave() = 0;
    // Runs `work` with the buttons and the list locked; a second press while
    // it runs does nothing.
    void RunLocked(const std::function<void()>& work);
    // Asks whether to show the file just written as charts (message 114).
    void OfferCharts(const QString& path);
    // Asks for the file to write (message 417's filter, no proposed name).
    [[nodiscard]] static std::optional<QString> AskForFile();
    enum class ExistingFile
    {
        None,      // there is no such file
        Append,    // Yes to message 117
        Overwrite, // No to message 117
        Cancel,
    };
    // Asks message 117 about a file that exists. One that exists but cannot be
    // read is set aside before it would be overwritten (message 146 and
    // Cancel when that fails), so that no old data is lost unseen.
    [[nodiscard]] static ExistingFile AskAboutExistingFile(const QString& path);
    // The progress window of a read-out (message 149), its bar from 0 to `range`.
    [[nodiscard]] std::unique_ptr<widgets::CProgressDialog> ShowProgress(int range);
    // Message 148.
    static void TellReadFailure();
    // Reads and shows the memory's state; called while the page is shown and
    // the link works.
    virtual void RefreshMemoryStatus() = 0;

    // The user is about to make the first change of the recording settings;
    // false refuses it.
    virtual bool AllowSettingChange() { return true; }

private:
    devlink::BusCode readSensors();
    devlink::BusCode writeSensors();
    void onSensorToggled(int row, bool checked);

    QVBoxLayout* m_pageLayout = nullptr;
    QFormLayout* m_settingsForm = nullptr;
    QFormLayout* m_statusForm = nullptr;
    widgets::CGridListCtrlEx* m_sensors = nullptr;
    QLineEdit* m_period = nullptr;
    QPushButton* m_readOut = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_charts = nullptr;
    QProgressBar* m_fill = nullptr;
    form::Field* m_periodField = nullptr;
    model::Parameter m_clearParameter;
    form::Field* m_sensorField = nullptr;
    form::FlagId m_sensorsChanged;
    int m_statusCalls = 0;
    bool m_readingOut = false;
    bool m_changeAllowed = false; // the change being made was allowed already
};
