#pragma once

// Tells the owner that the controller still has the unprogrammed MAC address,
// so that the cloud cannot be reached, and how to correct it.

#include <QDialog>

class CInvalidMACAddress : public QDialog
{
    Q_OBJECT
public:
    explicit CInvalidMACAddress(QWidget* parent = nullptr);
};
