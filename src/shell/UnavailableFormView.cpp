/*
 * Builds a page with an information icon, a caption and a fixed notice, and answers the form
 * view's read and write calls without any device traffic. The caption stays empty until
 * OnInitialUpdate derives it from the title. The static helpers give single controls on other
 * pages the same notice as a tooltip.
 */
#include "shell/UnavailableFormView.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

CUnavailableFormView::CUnavailableFormView(QWidget* parent) : CQorDeviceFormView(parent)
{
    auto* page = new QVBoxLayout(formWidget());
    auto* row = new QHBoxLayout;
    auto* icon = new QLabel;
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(size, size));
    icon->setAlignment(Qt::AlignTop);
    row->addWidget(icon);
    auto* texts = new QVBoxLayout;
    m_caption = new QLabel;
    QFont bold = m_caption->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    m_caption->setFont(bold);
    m_caption->setTextFormat(Qt::PlainText);
    m_notice = new QLabel(unavailableText());
    m_notice->setWordWrap(true);
    texts->addWidget(m_caption);
    texts->addWidget(m_notice);
    row->addLayout(texts, 1);
    page->addLayout(row);
    page->addStretch();
}

void CUnavailableFormView::OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex,
                                           const QString& title)
{
    CQorDeviceFormView::OnInitialUpdate(document, pageKey, subIndex, title);
    // The title is "<connection> - <caption>".
    const QString prefix = document != nullptr ? document->title() + QStringLiteral(" - ") : QString();
    // With a document titled "Pump" the title "Pump - Clock" becomes "Clock". Without a document,
    // or when the prefix does not match, the whole title is shown.
    m_caption->setText(!prefix.isEmpty() && title.startsWith(prefix) ? title.mid(prefix.size()) : title);
}

// Nothing is read, so the page is marked loaded and its updating flag, otherwise cleared at the
// end of a first read, is cleared by hand.
bool CUnavailableFormView::UpdateFromDevice(bool full)
{
    Q_UNUSED(full)
    m_loaded = true;
    m_updating = false;
    SetModified(false);
    return true;
}

// There is nothing to send; reporting success with the modified flag cleared leaves no change
// pending.
bool CUnavailableFormView::WriteToDevice()
{
    SetModified(false);
    return true;
}

QString CUnavailableFormView::unavailableText()
{
    return tr("Diese Version von Nerevo hat diese Funktion nicht.");
}

void CUnavailableFormView::markUnavailable(QWidget* control)
{
    control->setEnabled(false);
    control->setToolTip(unavailableText());
}

QString CUnavailableFormView::caption() const
{
    return m_caption->text();
}

QString CUnavailableFormView::notice() const
{
    return m_notice->text();
}
