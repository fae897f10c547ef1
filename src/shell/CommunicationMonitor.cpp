#include "shell/CommunicationMonitor.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// The bar chart of the recent response times.
class ResponseChart final : public QWidget
{
public:
    ResponseChart(const CResponseTimeLog& log, QWidget* parent) : QWidget(parent), m_log(log)
    {
        setMinimumSize(300, 150);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QRect area = rect().adjusted(1, 1, -1, -1);
        p.fillRect(area, Qt::white);
        QRect plot = area.adjusted(5, 5, -5, -5);
        plot.setTop(plot.top() + 15);
        p.setPen(Qt::black);
        p.drawLine(plot.bottomLeft(), plot.topLeft());
        p.drawLine(plot.bottomLeft(), plot.bottomRight());
        p.drawText(QRect(plot.left(), plot.top() - 15, plot.width(), 15), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("%1 ms").arg(CResponseTimeLog::kFullScaleMs));

        const double slot = static_cast<double>(plot.width()) / CResponseTimeLog::kShown;
        const int base = plot.bottom() - 2;
        const int height = base - plot.top();
        int i = 0;
        for (std::uint16_t t : m_log.times()) {
            const int centre = plot.left() + static_cast<int>(i * slot + slot / 2);
            const int bar = static_cast<int>(height * CResponseTimeLog::barShare(t));
            p.fillRect(QRect(centre - 4, base - bar, 8, bar), CResponseTimeLog::barColour(t));
            ++i;
        }
    }

private:
    const CResponseTimeLog& m_log;
};

} // namespace

CCommunicationMonitor::CCommunicationMonitor(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Kommunikationsmonitor"));
    setModal(false);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(this);
    m_chart = new ResponseChart(m_log, this);
    m_chart->setObjectName(QStringLiteral("chart"));
    layout->addWidget(m_chart, 1);

    auto* figures = new QFormLayout;
    auto unitRow = [this, figures](const QString& label, QLabel*& value, const QString& unit) {
        value = new QLabel(this);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setMinimumWidth(60);
        auto* row = new QHBoxLayout;
        row->addWidget(value);
        row->addWidget(new QLabel(unit, this));
        row->addStretch();
        figures->addRow(label, row);
    };
    unitRow(tr("Durchschnittliche Antwortzeit:"), m_average, tr("ms"));
    unitRow(tr("Fehlgeschlagene Übertragungen:"), m_failed, QString());
    unitRow(tr("Übertragungen insgesamt:"), m_total, QString());
    m_average->setObjectName(QStringLiteral("average"));
    m_failed->setObjectName(QStringLiteral("failed"));
    m_total->setObjectName(QStringLiteral("total"));
    layout->addLayout(figures);

    auto* buttons = new QDialogButtonBox(this);
    auto* reset = buttons->addButton(tr("&Rücksetzen"), QDialogButtonBox::ResetRole);
    auto* close = buttons->addButton(tr("&Schließen"), QDialogButtonBox::RejectRole);
    connect(reset, &QPushButton::clicked, this, &CCommunicationMonitor::OnReset);
    connect(close, &QPushButton::clicked, this, &CCommunicationMonitor::OnCloseButton);
    layout->addWidget(buttons);
    showFigures();
}

void CCommunicationMonitor::RecordResponseTime(std::uint16_t milliseconds)
{
    m_log.record(milliseconds);
    showFigures();
    // The exchange is still running; paint now so that the chart moves with it.
    if (isVisible())
        m_chart->repaint();
}

void CCommunicationMonitor::OnReset()
{
    m_log.reset();
    showFigures();
    m_chart->update();
}

void CCommunicationMonitor::OnCloseButton()
{
    hide();
}

void CCommunicationMonitor::setVisible(bool visible)
{
    const bool hiding = !visible && isVisible();
    QDialog::setVisible(visible);
    // The monitor is no modal dialog, so nothing else hands the keyboard
    // back when it goes: without a window manager no window would have it,
    // and the main window's keys and shortcuts would do nothing until the
    // user clicked it. A click on its button may have asked for the keyboard
    // for the monitor before the window system answered, so the owner asks
    // for it whenever no other window has it. The owner's window counts as
    // active while the monitor, its transient, has the keyboard, so it asks
    // directly.
    QWidget* owner = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    if (!hiding || owner == nullptr || !owner->isVisible() || owner->windowHandle() == nullptr)
        return;
    if (QWidget* active = QApplication::activeWindow();
        active != nullptr && active != this && active != owner)
        return;
    owner->windowHandle()->requestActivate();
}

void CCommunicationMonitor::showFigures()
{
    m_average->setText(QString::number(m_log.average()));
    m_failed->setText(QString::number(m_log.failed()));
    m_total->setText(QString::number(m_log.total()));
}
