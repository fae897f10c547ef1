#include "serlane/PortNameSetting.h"

#include <QRegularExpression>
#include <QSettings>

namespace serlane {

bool CPortNameSetting::isValid(const std::string& portName)
{
    static const QRegularExpression pattern(QStringLiteral("^COM[1-9][0-9]{0,5}$"));
    return pattern.match(QString::fromStdString(portName)).hasMatch();
}

Status CPortNameSetting::read(std::string& portName)
{
    const QSettings settings(QStringLiteral("Qor"), QStringLiteral("Serlane"));
    const QVariant value = settings.value(QLatin1String(key));
    if (!value.isValid())
        return Status::ObjectNameNotFound;
    if (value.typeId() != QMetaType::QString)
        return Status::Unsuccessful;
    const std::string name = value.toString().toStdString();
    if (!isValid(name))
        return Status::Unsuccessful;
    portName = name;
    return Status::Success;
}

std::string CPortNameSetting::fileName()
{
    return QSettings(QStringLiteral("Qor"), QStringLiteral("Serlane")).fileName().toStdString();
}

std::string CPortNameSetting::problem(Status failure)
{
    const std::string example = " (for example " + std::string(key) + "=COM100)";
    if (failure == Status::ObjectNameNotFound)
        return "no port name: set " + std::string(key) + " in " + fileName() + example;
    return "the port name " + std::string(key) + " in " + fileName() + " is not COM and a number" + example;
}

} // namespace serlane
