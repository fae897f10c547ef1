/*
 * Builds a form of read-only edits and fills them from a device object. Each call of fill
 * overwrites all five texts and keeps no reference to the device, so later changes show only after
 * another call.
 */
#include "widgets/start/IdentitySection.h"

#include "link/util/MyString.h"
#include "model/Family.h"
#include "model/QorDevice.h"
#include "platform/Language.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>

namespace {

QLineEdit* readOnlyEdit(const char* name)
{
    // Created without a parent; the group box becomes its owner once it is in the form's layout.
    auto* e = new QLineEdit;
    e->setReadOnly(true);
    e->setObjectName(QLatin1String(name));
    return e;
}

} // namespace

CIdentitySection::CIdentitySection(const QString& modelLabel, QWidget* parent)
    : QGroupBox(tr("Gerät"), parent)
{
    auto* form = new QFormLayout(this);
    m_serial = readOnlyEdit("serial");
    m_model = readOnlyEdit("model");
    m_firmware = readOnlyEdit("firmware");
    m_firmwareDate = readOnlyEdit("firmwareDate");
    m_firmwareStatus = readOnlyEdit("firmwareStatus");
    m_serialRow = new QHBoxLayout;
    // The stretch gives the edit the spare width, so a widget added to this row later stands
    // beside it.
    m_serialRow->addWidget(m_serial, 1);
    form->addRow(tr("Seriennummer"), m_serialRow);
    form->addRow(modelLabel, m_model);
    form->addRow(tr("Firmwareversion"), m_firmware);
    form->addRow(tr("Firmwaredatum"), m_firmwareDate);
    // The empty label keeps the status in the column of the edits, below the date.
    form->addRow(QString(), m_firmwareStatus);
}

void CIdentitySection::fill(const CQorDevice& d)
{
    m_serial->setText(QString::number(d.serialNumber));
    m_model->setText(model::modelName(d.family(), d.typeCode));
    m_firmware->setText(devlink::FormatVersion(d.firmware));
    m_firmwareDate->setText(platform::shortDate(d.productionDate));
    // A device with firmware equal to or newer than the shipped one counts as current; only an
    // older one gets the notice.
    m_firmwareStatus->setText(d.firmware >= d.shippedFirmware ? tr("Firmware ist aktuell")
                                                              : tr("Neue Firmware verfügbar!"));
}
