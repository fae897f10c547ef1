#pragma once

// The document of a stored measurement file: no connection, no device, no
// navigation tree, one page (the charts). Several can be open at once, each
// with its own file; the page finds the file itself.

#include "shell/QorDeviceDoc.h"

class CMeasDataDoc final : public CQorDeviceDoc
{
    Q_OBJECT
public:
    static constexpr int kPageKey = 100;

    explicit CMeasDataDoc(QObject* parent = nullptr);

    // Accepts any name and touches no file and no device.
    bool OnOpenDocument(const QString& path) override;
};
