/*
 * Shows the connection list as a table and turns clicks into changes of that list. Row numbers in
 * the table are also indices into the list, so after a record is added, edited or removed the
 * handlers rebuild the table with fill() and then emit listChanged(). What a button may do depends
 * on the selected record and on whether the services report it in use. The m_filling flag
 * separates check marks set by this code from those set by the user.
 */
#include "shell/ConnectionsDlg.h"

#include "link/util/MyString.h"
#include "shell/ChooseDeviceDlg.h"
#include "shell/ConnectionEditor.h"
#include "widgets/Pictures.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The Raror, Vazu and Kelvra KV7 links run at 115200 baud, whatever their
// editor left.
constexpr int kUsbBaud = 115200;

} // namespace

// Keeps a reference to the list, which must therefore outlive the dialog. The call to fill() comes
// last because it ends in updateButtons(), which needs the table and the buttons to exist.
CConnectionsDlg::CConnectionsDlg(QWidget* parent, devlink::CConnectionArray& list,
                                 ConnectionServices services, bool autoConnect)
    : QDialog(parent), m_list(list), m_services(std::move(services)), m_autoConnect(autoConnect)
{
    setWindowTitle(tr("Verbindungen"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    auto* outer = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    outer->addLayout(left, 1);

    m_rows = new QTreeWidget(this);
    m_rows->setRootIsDecorated(false);
    m_rows->setItemsExpandable(false);
    m_rows->setUniformRowHeights(true);
    m_rows->setAllColumnsShowFocus(true);
    m_rows->setSelectionMode(QAbstractItemView::SingleSelection);
    m_rows->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_rows->setHeaderLabels({tr("Standard"), tr("Name"), tr("Schnittstelle"), tr("Baudrate"), tr("Typ"),
                             tr("Geräteadresse"), tr("Timeout (ms)")});
    m_rows->header()->setStretchLastSection(false);
    for (int c = 0; c < ColumnCount; ++c)
        m_rows->header()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    // Must follow the loop, which would otherwise set this column back to the width of its
    // contents. The name takes up the space that the other columns leave.
    m_rows->header()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    m_rows->setMinimumSize(680, 240);
    left->addWidget(m_rows, 1);

    m_autoConnectBox = new QCheckBox(tr("Bei Programmstart Standardverbindung automatisch herstellen"), this);
    m_autoConnectBox->setChecked(m_autoConnect);
    left->addWidget(m_autoConnectBox);

    auto* right = new QVBoxLayout;
    outer->addLayout(right);
    auto* picture = new QLabel(this);
    picture->setPixmap(Pictures::picture(QStringLiteral("pictures/connections.svg"), 64));
    picture->setAlignment(Qt::AlignHCenter);
    right->addWidget(picture);
    auto makeButton = [this, right](const QString& text) {
        auto* b = new QPushButton(text, this);
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then
        // press whichever has the focus. Turned off here, Enter stays with the close button, made
        // the default below.
        b->setAutoDefault(false);
        right->addWidget(b);
        return b;
    };
    m_new = makeButton(tr("&Neu..."));
    m_edit = makeButton(tr("&Bearbeiten..."));
    m_delete = makeButton(tr("&Löschen"));
    m_connect = makeButton(tr("&Verbinden"));
    right->addSpacing(12);
    m_deviceManager = makeButton(tr("&Gerätemanager..."));
    m_deviceManager->setEnabled(false);
    m_deviceManager->setToolTip(tr("Diese Version kann den Gerätemanager nicht öffnen."));
    right->addStretch();
    m_close = makeButton(tr("&Schließen"));
    m_close->setDefault(true);

    connect(m_new, &QPushButton::clicked, this, &CConnectionsDlg::OnNew);
    connect(m_edit, &QPushButton::clicked, this, &CConnectionsDlg::OnEdit);
    connect(m_delete, &QPushButton::clicked, this, &CConnectionsDlg::OnDelete);
    connect(m_connect, &QPushButton::clicked, this, &CConnectionsDlg::OnConnect);
    connect(m_close, &QPushButton::clicked, this, &CConnectionsDlg::accept);
    connect(m_rows, &QTreeWidget::itemSelectionChanged, this, &CConnectionsDlg::updateButtons);
    connect(m_rows, &QTreeWidget::itemChanged, this, &CConnectionsDlg::onItemChanged);
    connect(m_rows, &QTreeWidget::itemDoubleClicked, this, &CConnectionsDlg::onDoubleClick);

    fill();
}

QStringList CConnectionsDlg::RowTexts(const devlink::CConnection& record)
{
    QString link;
    if (record.isTcp()) {
        const QString ip =
            record.ipAddress == QStringLiteral("0.0.0.0") ? QStringLiteral("<AUTO>") : record.ipAddress;
        link = ip + QLatin1Char(':') + QString::number(record.tcpPort);
    } else if (record.comPort == 0) {
        link = QStringLiteral("<AUTO>");
    } else {
        devlink::CMyString port(QStringLiteral("COM"));
        port.SetTrailingNumber(record.comPort);
        link = port;
    }
    QString type;
    if (record.interfaceKind == static_cast<int>(devlink::Interface::Serial))
        type = tr("RS232/USB");
    else if (record.isTcp())
        type = tr("TCP/IP");
    return {QString(),
            record.name,
            link,
            record.GetBaudText(),
            type,
            QString::number(record.busAddress),
            QString::number(record.timeoutMs)};
}

// Rebuilds every row from the list and restores the selection by row number, not by record. After
// row 2 of five is deleted, the record that moved up to row 2 is selected; after the last row, 4,
// is deleted, 4 is no longer below the count and nothing is selected.
void CConnectionsDlg::fill()
{
    m_filling = true;
    // Has to be read before clear(), which drops the selection along with the items.
    const int keep = selectedRow();
    m_rows->clear();
    for (int i = 0; i < m_list.GetCount(); ++i) {
        auto* item = new QTreeWidgetItem(RowTexts(*m_list.GetAt(i)));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(DefaultColumn, i == m_list.DefaultIndex() ? Qt::Checked : Qt::Unchecked);
        m_rows->addTopLevelItem(item);
    }
    if (keep >= 0 && keep < m_rows->topLevelItemCount())
        m_rows->setCurrentItem(m_rows->topLevelItem(keep));
    m_filling = false;
    updateButtons();
}

// Gives -1 when nothing is selected. The button handlers pass that straight to the list's GetAt
// and test the result for null, so they need no row check of their own.
int CConnectionsDlg::selectedRow() const
{
    const auto selected = m_rows->selectedItems();
    if (selected.isEmpty())
        return -1;
    return m_rows->indexOfTopLevelItem(selected.front());
}

void CConnectionsDlg::updateButtons()
{
    const int row = selectedRow();
    const devlink::CConnection* record = m_list.GetAt(row);
    const bool free = record != nullptr && !m_services.inUse(*record);
    m_new->setEnabled(true);
    m_edit->setEnabled(free);
    m_connect->setEnabled(free);
    m_delete->setEnabled(free && m_list.GetCount() > 0);
}

// Reacts to the user's ticks in the default column only. With row 0 as default, ticking row 2
// stores index 2, clears the tick on row 0 and emits listChanged() once; unticking row 0 just
// restores its tick, and nothing is emitted because the list did not change.
void CConnectionsDlg::onItemChanged(QTreeWidgetItem* item, int column)
{
    if (m_filling || column != DefaultColumn)
        return;
    const int row = m_rows->indexOfTopLevelItem(item);
    if (row < 0)
        return;
    // Each setCheckState below that alters a tick emits itemChanged again and re-enters this slot;
    // the flag makes those nested calls return at once. Both ways out must clear it, or later
    // ticks would be ignored.
    m_filling = true;
    // The default mark can only move: ticking a row takes it there, and
    // unticking the default row puts the tick back.
    if (item->checkState(DefaultColumn) == Qt::Checked && row != m_list.DefaultIndex()) {
        m_list.SetDefaultIndex(static_cast<std::uint16_t>(row));
        for (int i = 0; i < m_rows->topLevelItemCount(); ++i)
            m_rows->topLevelItem(i)->setCheckState(DefaultColumn, i == row ? Qt::Checked : Qt::Unchecked);
        m_filling = false;
        Q_EMIT listChanged();
        return;
    }
    item->setCheckState(DefaultColumn, row == m_list.DefaultIndex() ? Qt::Checked : Qt::Unchecked);
    m_filling = false;
}

// A double click on the check mark column is left to the ticks and opens no editor. Elsewhere
// OnEdit takes over, working from the selection and not from the item passed here.
void CConnectionsDlg::onDoubleClick(QTreeWidgetItem* item, int column)
{
    if (item != nullptr && column == DefaultColumn)
        return;
    OnEdit();
}

void CConnectionsDlg::OnNew()
{
    CChooseDeviceDlg chooser(this);
    if (chooser.exec() != QDialog::Accepted)
        return;
    if (CreateConnection(this, m_list, m_services, static_cast<std::uint8_t>(chooser.Family()),
                         static_cast<std::uint8_t>(chooser.TypeCode())) == nullptr)
        return;
    // Keeps the earlier row number selected; the new record is not selected on its own account.
    fill();
    Q_EMIT listChanged();
}

// The in-use test is repeated here because a double click arrives whether or not the edit button
// is enabled. Passing the record itself to NameTakenIn lets the user keep its present name.
void CConnectionsDlg::OnEdit()
{
    devlink::CConnection* record = m_list.GetAt(selectedRow());
    if (record == nullptr || m_services.inUse(*record))
        return;
    const ConnectionEditorKind kind = EditorForFamily(record->deviceFamily);
    const auto editor = MakeConnectionEditor(kind, this, *record, NameTakenIn(m_list, record));
    if (!editor)
        return;
    const bool saved = editor->exec() == QDialog::Accepted;
    bool changed = saved;
    // Runs after a cancelled editor too, so changed can be true while saved is false. A record of
    // this editor kind that stands at 9600 baud leaves here with 115200, and listChanged() is
    // emitted for it.
    if (kind == ConnectionEditorKind::UsbOrNetwork && record->baudRate != kUsbBaud) {
        record->baudRate = kUsbBaud;
        changed = true;
    }
    fill();
    if (changed)
        Q_EMIT listChanged();
}

void CConnectionsDlg::OnDelete()
{
    const int row = selectedRow();
    devlink::CConnection* record = m_list.GetAt(row);
    if (record == nullptr || m_services.inUse(*record))
        return;
    // The record pointer served only for the checks above and must not be used past this point.
    m_list.RemoveAt(row);
    fill();
    Q_EMIT listChanged();
}

void CConnectionsDlg::OnConnect()
{
    devlink::CConnection* record = m_list.GetAt(selectedRow());
    if (record == nullptr || m_services.inUse(*record))
        return;
    // The list keeps ownership; the caller gets a plain pointer that is good only as long as the
    // record stays in the list.
    m_chosen = record;
    accept();
}

// Closing and connecting both end here, so the check box is read in one place. Escape or the
// window's close button goes through reject() and leaves m_autoConnect at the value given to the
// constructor.
void CConnectionsDlg::accept()
{
    m_autoConnect = m_autoConnectBox->isChecked();
    QDialog::accept();
}
