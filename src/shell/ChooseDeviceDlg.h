#pragma once

// Asks which kind of device a new connection is for: one picture button per
// kind; a press closes the dialog with the kind's family and type code.

#include <QDialog>

#include <cstdint>

class CChooseDeviceDlg final : public QDialog
{
    Q_OBJECT
public:
    explicit CChooseDeviceDlg(QWidget* parent = nullptr);

    // 0 until a button was pressed.
    [[nodiscard]] int Family() const { return m_family; }
    [[nodiscard]] int TypeCode() const { return m_typeCode; }

private:
    int m_family = 0;
    int m_typeCode = 0;
};
