/*
 * Builds a fixed notice in its constructor: a warning with icon, the numbered correction steps, a
 * picture of the board and an OK button. It reads no device and hands nothing back, so the caller
 * decides when it applies.
 */
#include "settings/network/InvalidMACAddress.h"

#include "widgets/Pictures.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

CInvalidMACAddress::CInvalidMACAddress(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Ungültige MAC-Adresse"));
    // The white window colour shows only together with autoFillBackground, so the two belong
    // together.
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);

    // Wrapped labels have no natural width of their own; 80 letters of the current font keep the
    // lines readable at any font size.
    setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('x')) * 80);
    auto* outer = new QVBoxLayout(this);
    // Created without a parent: outer takes ownership in addLayout() below.
    auto* head = new QHBoxLayout;
    auto* warning = new QLabel(this);
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
    warning->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(size, size));
    head->addWidget(warning, 0, Qt::AlignTop);
    auto* text =
        new QLabel(tr("Achtung: Ihr Vantorix hat eine ungültige MAC-Adresse, daher kann keine Verbindung zu "
                      "myQor aufgebaut werden, myQor wird nicht aktiviert."),
                   this);
    text->setWordWrap(true);
    head->addWidget(text, 1);
    outer->addLayout(head);

    // The first entry is the heading, the others carry their number in the translated text, so
    // inserting a step means renumbering the later ones.
    const QStringList steps = {
        tr("Mit folgenden Schritten kann die MAC-Adresse von Ihnen korrigiert werden:"),
        tr("1. Verbindung zu Nerevo trennen"),
        tr("2. Vantorix spannungsfrei machen"),
        tr("3. Oberen Deckel von Vantorix abnehmen"),
        tr("4. MAC-Adresse von Prozessor notieren (abhängig von Modell auf Main- oder "
           "Front-Board)"),
        tr("5. Vantorix wieder zusammenbauen"),
        tr("6. Vantorix wieder an Spannung anschließen"),
        tr("7. Vantorix mit Nerevo verbinden"),
        tr("8. In System -> LAN-Einstellungen die MAC-Adresse korrigieren")};
    // One label per step lets each wrap by itself and start on its own line.
    for (const QString& step : steps) {
        auto* label = new QLabel(step, this);
        label->setWordWrap(true);
        outer->addWidget(label);
    }
    auto* board = new QLabel(this);
    board->setPixmap(Pictures::picture(QStringLiteral("pictures/mac-address-board.svg"), 180));
    outer->addWidget(board, 0, Qt::AlignHCenter);
    auto* note =
        new QLabel(tr("Die MAC-Adresse im Bild ist nur ein Beispiel: geben Sie die Adresse Ihres eigenen "
                      "Vantorix ein."),
                   this);
    note->setWordWrap(true);
    outer->addWidget(note);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    // With a single button in the AcceptRole, accepted is the only signal of the box that needs
    // connecting.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    outer->addWidget(buttons);
}
