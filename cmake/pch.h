// Precompiled headers shared by all targets: the Qt headers that nearly every file pulls in.
#pragma once
#ifdef __cplusplus
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <vector>
#endif
