/*
 * Shows the identity of a connected device in read-only fields. ShowValues copies it from the
 * device and connection objects, and both the initial update and UpdateFromDevice end there. No
 * method here exchanges data with the device, so reading and writing just settle the page's state
 * and report success.
 */
#include "dosing/start/QorDoser2StartFormView.h"

#include "link/util/MyString.h"
#include "model/QorDevice.h"
#include "platform/Language.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>

namespace {

// The field is created without a parent; adding it to the form layout gives it to the group box,
// which then deletes it.
QLineEdit* readOnlyEdit()
{
    auto* e = new QLineEdit;
    e->setReadOnly(true);
    e->setMinimumWidth(220);
    return e;
}

} // namespace

CQorDoser2StartFormView::CQorDoser2StartFormView(QWidget* parent) : CQorDeviceFormView(parent)
{
    auto* page = new QVBoxLayout(formWidget());
    auto* identity = new QGroupBox(tr("Eigenschaften des Gerätes"));
    auto* form = new QFormLayout(identity);
    m_serial = readOnlyEdit();
    m_model = readOnlyEdit();
    m_firmware = readOnlyEdit();
    m_productionDate = readOnlyEdit();
    m_firmwareStatus = readOnlyEdit();
    m_busAddress = readOnlyEdit();
    form->addRow(tr("Seriennummer"), m_serial);
    form->addRow(tr("Modell"), m_model);
    form->addRow(tr("Firmwareversion"), m_firmware);
    // The empty label puts the status directly beneath the version it judges.
    form->addRow(QString(), m_firmwareStatus);
    form->addRow(tr("Produktionsdatum"), m_productionDate);
    form->addRow(tr("Geräteadresse"), m_busAddress);
    page->addWidget(identity);
    page->addStretch();
}

void CQorDoser2StartFormView::OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex,
                                              const QString& title)
{
    CQorDeviceFormView::OnInitialUpdate(document, pageKey, subIndex, title);
    ShowValues();
}

bool CQorDoser2StartFormView::UpdateFromDevice(bool full)
{
    Q_UNUSED(full)
    // The identity was read when the device connected; there is nothing to ask again.
    m_loaded = true;
    m_updating = false;
    SetModified(false);
    ShowValues();
    return true;
}

bool CQorDoser2StartFormView::WriteToDevice()
{
    // The fields can't be edited, so there is nothing to send and only the modified mark is
    // cleared.
    SetModified(false);
    return true;
}

void CQorDoser2StartFormView::ShowValues()
{
    const CQorDevice* d = device();
    // Without a device the fields keep their earlier text.
    if (d == nullptr)
        return;
    m_serial->setText(QString::number(d->serialNumber));
    m_model->setText(model::modelName(d->family(), d->typeCode));
    // The firmware number counts hundredths: 154 is 1.54.
    m_firmware->setText(devlink::FormatVersion(d->firmware));
    // A shipped version of 0 counts as up to date, as does an equal or newer device: 154 against
    // 160 reports new firmware, 160 against 160 does not.
    m_firmwareStatus->setText(d->shippedFirmware == 0 || d->firmware >= d->shippedFirmware
                                  ? tr("Firmware ist aktuell")
                                  : tr("Neue Firmware verfügbar!"));
    m_productionDate->setText(d->productionDate.isValid() ? platform::shortDate(d->productionDate)
                                                          : QString());
    m_busAddress->setText(connection() != nullptr ? QString::number(connection()->busAddress) : QString());
}

// This and the two getters below return the displayed text, so they are empty until ShowValues has
// run with a device.
QString CQorDoser2StartFormView::serialText() const
{
    return m_serial->text();
}

QString CQorDoser2StartFormView::modelText() const
{
    return m_model->text();
}

QString CQorDoser2StartFormView::firmwareText() const
{
    return m_firmware->text();
}
