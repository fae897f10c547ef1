#pragma once

// "Sprache / language / langue": the choice of the program's language. The
// window's close box cancels; OK stores the chosen language (0 German,
// 1 English, 2 French, 3 the alternative language) in the caller's variable.
// A language that this installation does not ship is shown but cannot be
// chosen.

#include <QDialog>

class QButtonGroup;

class CSetLanguage final : public QDialog
{
    Q_OBJECT
public:
    CSetLanguage(QWidget* parent, int& language);

public Q_SLOTS:
    void accept() override;

private:
    int& m_language;
    QButtonGroup* m_choice = nullptr;
};
