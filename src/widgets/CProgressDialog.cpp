#include "widgets/CProgressDialog.h"

#include "platform/Wait.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace widgets {

CProgressDialog::CProgressDialog(QWidget* parent, bool* cancelFlag)
    : QDialog(parent), m_status(new QLabel(this)), m_bar(new QProgressBar(this)),
      m_cancel(new QPushButton(tr("Abbrechen"), this)), m_cancelFlag(cancelFlag)
{
    setWindowTitle(tr("Fortschritt"));
    setModal(false);
    m_status->setWordWrap(true);
    m_status->setMinimumWidth(fontMetrics().averageCharWidth() * 50);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_bar->setRange(0, 100);
    m_bar->setValue(0);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_status);
    layout->addWidget(m_bar);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetMinimumSize);

    m_cancel->setVisible(cancelFlag != nullptr);
    m_cancel->setAutoDefault(false);
    connect(m_cancel, &QPushButton::clicked, this, &CProgressDialog::reject);

    // The operation behind it waits for devices; this window's input stays live.
    platform::allowInputDuringWaits(this);
    show();
}

CProgressDialog::~CProgressDialog() = default;

void CProgressDialog::setStatusText(const QString& text)
{
    m_status->setText(text);
}

QString CProgressDialog::statusText() const
{
    return m_status->text();
}

void CProgressDialog::setRange(int minimum, int maximum)
{
    m_bar->setRange(minimum, maximum);
}

void CProgressDialog::setValue(int value)
{
    m_bar->setValue(value);
}

int CProgressDialog::value() const
{
    return m_bar->value();
}

void CProgressDialog::reject()
{
    // Escape and the window's close button come here too.
    if (m_cancelFlag == nullptr)
        return;
    *m_cancelFlag = true;
    m_cancelled = true;
    hide();
    Q_EMIT cancelled();
}

void CProgressDialog::closeEvent(QCloseEvent* event)
{
    event->ignore();
    reject();
}

} // namespace widgets
