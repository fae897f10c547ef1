/*
 * Lays out a fixed notice: an introduction, then a picture of the keys with one line of text
 * beside each quarter of it. It takes no input and stores nothing.
 */
#include "editors/ChangeNumberOfDosingUnitInfo.h"

#include "widgets/Pictures.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CChangeNumberOfDosingUnitInfo::CChangeNumberOfDosingUnitInfo(QWidget* parent)
    : CEditorDialog(parent, tr("Nummerierung an der Dosiereinheit ändern"))
{
    // There is nothing to discard, so OK is the only button left.
    buttons()->button(QDialogButtonBox::Cancel)->hide();
    buttons()->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    auto* intro = new QLabel(
        tr("Drücken Sie eine der Tasten auf der Dosiereinheit um die Nummerierung der Pumpen zu ändern."),
        this);
    intro->setWordWrap(true);
    contentLayout()->addWidget(intro);

    // The picture's four keys sit in the middles of its four quarters, so
    // each text stands in one quarter of its height.
    constexpr int kPictureHeight = 280;
    auto* grid = new QGridLayout;
    // With any spacing the texts would drift away from their keys: at 6 pixels the fourth would
    // start at 228 instead of 210.
    grid->setVerticalSpacing(0);
    auto* picture = new QLabel(this);
    picture->setPixmap(Pictures::picture(QStringLiteral("pictures/dosing-unit-keys.svg"), kPictureHeight));
    // Spans all four rows, so that the text of row i stands next to quarter i.
    grid->addWidget(picture, 0, 0, 4, 1);
    const QString ranges[] = {QStringLiteral("1-4"), QStringLiteral("5-8"), QStringLiteral("9-12"),
                              QStringLiteral("13-16")};
    for (int i = 0; i < 4; ++i) {
        auto* text = new QLabel(
            tr("Mit dieser Taste wird der Dosiereinheit die Nummerierung %1 zugeordnet.").arg(ranges[i]),
            this);
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // 280 / 4 = 70 pixels each, together exactly the picture's height.
        text->setFixedHeight(kPictureHeight / 4);
        grid->addWidget(text, i, 1);
    }
    grid->setColumnStretch(1, 1);
    contentLayout()->addLayout(grid);
}
