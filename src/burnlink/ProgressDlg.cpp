#include "burnlink/ProgressDlg.h"

#include "platform/Wait.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>

namespace burnlink {

CProgressDlg::CProgressDlg(QWidget* owner, int options)
    // The window is not the owner's child: a disabled parent would disable it too,
    // and its button is the one thing that must take input while the owner is disabled.
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_owner(owner),
      m_icon(new QLabel(this)), m_text(new QLabel(QStringLiteral("information"), this)),
      m_bar(new QProgressBar(this)), m_button(new QPushButton(QStringLiteral("cancel"), this))
{
    setModal(false);
    m_text->setWordWrap(true);
    m_text->setMinimumWidth(360);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* top = new QHBoxLayout;
    top->addWidget(m_icon, 0, Qt::AlignTop);
    top->addWidget(m_text, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_bar);
    layout->addWidget(m_button, 0, Qt::AlignHCenter);
    connect(m_button, &QPushButton::clicked, this, [this] { m_pressed = true; });
    if (m_owner != nullptr) {
        // Kept above the owner by the window system.
        create();
        if (QWindow* ownerWindow = m_owner->window()->windowHandle())
            windowHandle()->setTransientParent(ownerWindow);
        if (m_owner->isEnabled()) {
            m_owner->setEnabled(false);
            m_ownerDisabled = true;
        }
    }
    platform::allowInputDuringWaits(this);
    m_bar->setRange(m_low, m_high);
    m_bar->setValue(m_low);
    setOptions(options, true);
}

CProgressDlg::~CProgressDlg()
{
    if (m_ownerDisabled && m_owner != nullptr)
        m_owner->setEnabled(true);
}

void CProgressDlg::setOptions(int options, bool centre, const QString& caption)
{
    m_options = options == -1 ? progress::Usual : options;
    if (!caption.isNull())
        setWindowTitle(caption);
    m_button->setText((m_options & progress::OkText)       ? QStringLiteral("Ok")
                      : (m_options & progress::CancelText) ? QStringLiteral("Cancel")
                                                           : QString());
    m_polled = (m_options & progress::ButtonPolled) != 0;
    m_button->setEnabled(m_polled);
    m_button->setVisible(m_options != 0 && m_options != progress::Bar);
    if (m_polled)
        m_button->setFocus();
    m_bar->setEnabled((m_options & progress::Bar) != 0);
    m_bar->setVisible(m_options != 0);
    adjustSize();
    if (centre && m_owner != nullptr)
        move(m_owner->window()->geometry().center() - rect().center());
    show();
}

void CProgressDlg::setStatusText(const QString& text)
{
    m_text->setEnabled(true);
    // The message table doubles an ampersand that is to be shown as one.
    m_text->setText(QString(text).replace(QLatin1String("&&"), QLatin1String("&")));
    adjustSize();
    repaint();
}

QString CProgressDlg::statusText() const
{
    return m_text->text();
}

void CProgressDlg::setRange(int low, int high)
{
    m_low = low;
    m_high = high;
    m_bar->setRange(low, std::max(low, high));
}

void CProgressDlg::setPos(int pos)
{
    platform::deliverPending();
    setWindowTitle(QStringLiteral("%1 / %2").arg(pos).arg(m_high));
    m_bar->setValue(pos);
}

void CProgressDlg::stepIt()
{
    platform::deliverPending();
    const int pos = m_bar->value();
    setWindowTitle(QStringLiteral("%1 / %2").arg(pos + 1).arg(m_high));
    m_bar->setValue(std::min(m_high, pos + m_step));
}

bool CProgressDlg::checkPressed()
{
    if (!m_polled)
        return false;
    platform::deliverPending();
    const bool pressed = m_pressed;
    m_pressed = false;
    return pressed;
}

void CProgressDlg::setIcon(platform::Icon icon)
{
    QStyle::StandardPixmap which = QStyle::SP_MessageBoxInformation;
    if (icon == platform::Icon::Warning)
        which = QStyle::SP_MessageBoxWarning;
    else if (icon == platform::Icon::Error)
        which = QStyle::SP_MessageBoxCritical;
    m_icon->setPixmap(style()->standardIcon(which).pixmap(32, 32));
}

void CProgressDlg::setButtonText(const QString& text)
{
    m_button->setText(text);
    m_button->setEnabled(true);
    m_button->setVisible(true);
    m_polled = true;
}

void CProgressDlg::waitForButton()
{
    m_pressed = false;
    m_button->setEnabled(true);
    m_button->setVisible(true);
    m_button->setFocus();
    m_polled = true;
    m_awaiting = true;
    while (!m_pressed)
        platform::waitUntil([this] { return m_pressed; }, platform::Millis(60000));
    m_awaiting = false;
    m_pressed = false;
}

void CProgressDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        m_pressed = true;
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(event);
}

void CProgressDlg::closeEvent(QCloseEvent* event)
{
    // The window goes when its operation ends, not before.
    event->ignore();
}

} // namespace burnlink
