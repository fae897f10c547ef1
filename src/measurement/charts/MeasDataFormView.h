#pragma once

// The "Messdaten" page of a measurement data document: a stored measurement
// file (datasets) or measurement table file (older controllers) as one time
// chart per source, stacked under each other, at most 32. Beside them the
// list of the sources with their colours and units: a ticked source shows its
// chart. The slider and "-" / "+" set the charts' height; a band dragged on a
// chart zooms it, a double click shows the whole range again. "Drucken..."
// prints the shown charts.
//
// The page needs no device: it reads its file once, when it opens, from the
// application's measurement file or from a file the user chooses.

#include "measurement/MeasuredValueArray.h"
#include "measurement/MeasurementMemory.h"
#include "shell/QorDeviceFormView.h"

#include <array>

class QMdiSubWindow;
class QPrinter;
class QPushButton;
class QSlider;
class QVBoxLayout;

namespace widgets {
class CChartPrint;
class CGridListCtrlEx;
} // namespace widgets

class CMeasDataFormView : public CQorDeviceFormView
{
    Q_OBJECT
public:
    static constexpr int kCharts = 32;

    explicit CMeasDataFormView(QWidget* parent = nullptr);

    void OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex, const QString& title) override;
    // The file is read when the page opens; there is nothing to read or write.
    bool UpdateFromDevice(bool full) override;
    bool WriteToDevice() override { return true; }
    void ShowValues() override;

    // Rebuilds every chart and the list from the file's sources.
    void BuildCharts();
    // Shows the charts of the ticked sources at the current height.
    void LayoutCharts();
    // Draws the shown charts onto the printer's pages, three to a page.
    void Print(QPrinter& printer);

    [[nodiscard]] QString GetSourceName(int n) const;
    [[nodiscard]] QString GetSourceUnit(int n) const;
    [[nodiscard]] int chartedSources() const { return m_charted; }
    [[nodiscard]] double fileVersion() const { return m_version; }

    // For tests and the screenshot run.
    [[nodiscard]] widgets::CChartPrint* chart(int k) const
    {
        return m_charts.at(static_cast<std::size_t>(k));
    }
    [[nodiscard]] widgets::CGridListCtrlEx* sourceList() const { return m_list; }
    [[nodiscard]] QSlider* heightSlider() const { return m_slider; }
    [[nodiscard]] QPushButton* smallerButton() const { return m_smaller; }
    [[nodiscard]] QPushButton* largerButton() const { return m_larger; }
    [[nodiscard]] QPushButton* printButton() const { return m_print; }
    [[nodiscard]] int chartHeight() const { return m_chartHeight; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    // Reads the file; false when the page cannot show it and closes.
    bool load(const QString& path);
    // Closes the page that could not show a file; the page it was opened from
    // comes to the front again.
    void closePage();
    void setHeight(int height);
    void onCheckToggled(int row, bool checked);
    void onCellClicked(int row, int column);
    void onPrint();
    [[nodiscard]] QColor chartColour(int k) const;

    double m_version = 1.0;
    measurement::CMeasuredValueArray m_table;
    measurement::CMeasurementMemory m_memory;
    int m_charted = 0;
    int m_chartHeight = 500;

    std::array<widgets::CChartPrint*, kCharts> m_charts{};
    QVBoxLayout* m_chartColumn = nullptr;
    widgets::CGridListCtrlEx* m_list = nullptr;
    QSlider* m_slider = nullptr;
    QPushButton* m_smaller = nullptr;
    QPushButton* m_larger = nullptr;
    QPushButton* m_print = nullptr;
    QPointer<QMdiSubWindow> m_cameFrom;
};
