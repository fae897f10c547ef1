/*
 * Lets the user choose how a measurement table is written, and hands the choice over as a
 * TableFormat. The constructor checks the buttons from the program's settings; accept() turns the
 * buttons back into m_format and into the settings. Cancel goes to reject(), so neither of the two
 * changes. The caller should read format() only after the dialog was accepted.
 */
#include "measurement/memory/SaveMeasOptions.h"

#include "shell/NerevoApp.h"
#include "shell/QorDeviceFormView.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

CSaveMeasOptions::CSaveMeasOptions(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Messdaten speichern - Optionen"));
    auto* layout = new QVBoxLayout(this);
    auto* groups = new QHBoxLayout;
    layout->addLayout(groups);

    auto* decimal = new QGroupBox(tr("Dezimalzeichen"));
    auto* decimalLayout = new QVBoxLayout(decimal);
    m_point = new QRadioButton(tr("Punkt"));
    m_comma = new QRadioButton(tr("Komma"));
    decimalLayout->addWidget(m_point);
    decimalLayout->addWidget(m_comma);
    // Each pair has its own button group, so choosing a decimal sign leaves the column separator
    // as it is.
    auto* decimalGroup = new QButtonGroup(this);
    decimalGroup->addButton(m_point);
    decimalGroup->addButton(m_comma);
    groups->addWidget(decimal);

    auto* column = new QGroupBox(tr("Spaltentrennzeichen"));
    auto* columnLayout = new QVBoxLayout(column);
    m_semicolon = new QRadioButton(tr("Semikolon"));
    m_tab = new QRadioButton(tr("Tabulator"));
    columnLayout->addWidget(m_semicolon);
    columnLayout->addWidget(m_tab);
    auto* columnGroup = new QButtonGroup(this);
    columnGroup->addButton(m_semicolon);
    columnGroup->addButton(m_tab);
    groups->addWidget(column);

    m_units = new QCheckBox(tr("mit Einheiten"));
    layout->addWidget(m_units);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("&Abbrechen"));
    layout->addWidget(buttons);
    // The connection reaches the class's own accept(), which stores the choice before the dialog
    // closes.
    connect(buttons, &QDialogButtonBox::accepted, this, &CSaveMeasOptions::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CSaveMeasOptions::reject);

    // These defaults hold when there is no application object: point, semicolon, no units. Below,
    // only the value 1 selects the comma or the tab, so any other stored number, such as 2, shows
    // the point or the semicolon.
    int decimalChoice = 0;
    int columnChoice = 0;
    bool withUnits = false;
    if (CNerevoApp::exists()) {
        const CAppSettings& settings = CNerevoApp::instance().settings;
        decimalChoice = settings.decimalSeparator;
        columnChoice = settings.columnSeparator;
        withUnits = settings.withUnits;
    }
    (decimalChoice == 1 ? m_comma : m_point)->setChecked(true);
    (columnChoice == 1 ? m_tab : m_semicolon)->setChecked(true);
    m_units->setChecked(withUnits);
}

void CSaveMeasOptions::accept()
{
    m_format.sign = m_comma->isChecked() ? measurement::DecimalSign::Comma : measurement::DecimalSign::Point;
    m_format.separator = m_tab->isChecked() ? QLatin1Char('\t') : QLatin1Char(';');
    m_format.withUnits = m_units->isChecked();
    if (CNerevoApp::exists()) {
        CAppSettings& settings = CNerevoApp::instance().settings;
        // Uses the same codes the constructor reads: 1 for comma or tab, 0 for point or semicolon.
        settings.decimalSeparator = m_comma->isChecked() ? 1 : 0;
        settings.columnSeparator = m_tab->isChecked() ? 1 : 0;
        settings.withUnits = m_format.withUnits;
    }
    // Comes last, since it closes the dialog with the Accepted result; by then m_format is
    // complete.
    QDialog::accept();
}
