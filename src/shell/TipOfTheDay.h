#pragma once

// "Tipp des Tages": one tip from the tips file of the program's language at a
// time. The tips file is program data ("TipsOfTheDay/Tips_<language>.txt",
// Windows-1252 text); a line is a tip unless it begins with a blank, a tab, a
// line break or ";", and holds up to four fields separated by tabs: the tip,
// its header, its footer and a number that is not used.
//
// The dialog is made at every start-up, whether it is shown or not, so the
// tips move on by one each start; the position is kept in the settings
// ("Tip": "FilePos", with the file's time in "TimeStamp", so that an edited
// file starts again from its first tip).
//
//   CTipOfTheDay tip(mainWindow, language);
//   if (tip.ShowAtStartup()) tip.exec();

#include <QDialog>
#include <QFile>

class QCheckBox;
class QLabel;
class QPushButton;

// One tip line split into its fields.
struct TipLine
{
    QString text;
    QString header;
    QString footer;
};

// The fields of a tip line; the header is `defaultHeader` unless the second
// field has text or the line ends right after the first tab.
[[nodiscard]] TipLine SplitTipLine(const QString& line, const QString& defaultHeader);

// The tips file's name for a language (0 German, 1 English, 2 French,
// 3 alternative; others English).
[[nodiscard]] QString TipsFileName(int language);

class CTipOfTheDay final : public QDialog
{
    Q_OBJECT
public:
    CTipOfTheDay(QWidget* parent, int language);
    ~CTipOfTheDay() override;

    [[nodiscard]] bool ShowAtStartup() const { return m_showAtStartup; }
    [[nodiscard]] const QString& Header() const { return m_header; }
    [[nodiscard]] const QString& Tip() const { return m_tip; }
    [[nodiscard]] const QString& Footer() const { return m_footer; }

public Q_SLOTS:
    void OnNextTip();
    void accept() override;

private:
    bool seekLineStart(qint64 position);
    void GetNextTip();
    void showTip();

    bool m_showAtStartup = false;
    QString m_tip;
    QString m_header;
    QString m_footer;
    QFile m_file;

    QCheckBox* m_startUp = nullptr;
    QPushButton* m_next = nullptr;
    QLabel* m_headerLabel = nullptr;
    QLabel* m_tipLabel = nullptr;
    QLabel* m_footerLabel = nullptr;
};
