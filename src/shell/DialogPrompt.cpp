/*
 * Puts the program's questions to the user as modal Qt dialogs: message boxes, a pick from a list,
 * a line of text and a file choice. For a message box, the requested button set is turned into
 * rows of answer and role, from which the buttons, the default and the meaning of Escape are
 * derived. The other three return an empty optional when the user cancels. All of them take their
 * parent from parentWindow() and block until they are closed.
 */
#include "shell/DialogPrompt.h"

#include "platform/Folders.h"
#include "platform/Wait.h"
#include "widgets/FileDialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <utility>
#include <vector>

namespace {

// Gives the free functions here a tr() that looks texts up in the CDialogPrompt context.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(CDialogPrompt)
};

QString titleOr(const QString& title)
{
    return title.isEmpty() ? QStringLiteral("Nerevo") : title;
}

// There is no default label, so a compiler can warn when a new icon is not handled; such a value
// would show no icon.
QMessageBox::Icon boxIcon(platform::Icon icon)
{
    switch (icon) {
    case platform::Icon::Information:
        return QMessageBox::Information;
    case platform::Icon::Warning:
        return QMessageBox::Warning;
    case platform::Icon::Error:
        return QMessageBox::Critical;
    case platform::Icon::Question:
        return QMessageBox::Question;
    case platform::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

using Row = std::pair<platform::Answer, QMessageBox::ButtonRole>;

// The roles matter beyond appearance: QMessageBox arranges its buttons by role and platform style,
// not by the order of these rows. The return after the switch gives a value outside the enum an OK
// button, so the result is never empty and the box can always be answered.
std::vector<Row> rowsOf(platform::Buttons buttons)
{
    using platform::Answer;
    switch (buttons) {
    case platform::Buttons::Ok:
        return {{Answer::Ok, QMessageBox::AcceptRole}};
    case platform::Buttons::OkCancel:
        return {{Answer::Ok, QMessageBox::AcceptRole}, {Answer::Cancel, QMessageBox::RejectRole}};
    case platform::Buttons::YesNo:
        return {{Answer::Yes, QMessageBox::YesRole}, {Answer::No, QMessageBox::NoRole}};
    case platform::Buttons::YesNoCancel:
        return {{Answer::Yes, QMessageBox::YesRole},
                {Answer::No, QMessageBox::NoRole},
                {Answer::Cancel, QMessageBox::RejectRole}};
    case platform::Buttons::AbortRetryIgnore:
        return {{Answer::Abort, QMessageBox::RejectRole},
                {Answer::Retry, QMessageBox::AcceptRole},
                {Answer::Ignore, QMessageBox::ActionRole}};
    case platform::Buttons::RetryCancel:
        return {{Answer::Retry, QMessageBox::AcceptRole}, {Answer::Cancel, QMessageBox::RejectRole}};
    }
    return {{Answer::Ok, QMessageBox::AcceptRole}};
}

QString buttonText(platform::Answer answer)
{
    switch (answer) {
    case platform::Answer::Ok:
        return Texts::tr("OK");
    case platform::Answer::Cancel:
        return Texts::tr("Abbrechen");
    case platform::Answer::Yes:
        return Texts::tr("&Ja");
    case platform::Answer::No:
        return Texts::tr("&Nein");
    case platform::Answer::Abort:
        return Texts::tr("A&bbrechen");
    case platform::Answer::Retry:
        return Texts::tr("&Wiederholen");
    case platform::Answer::Ignore:
        return Texts::tr("&Ignorieren");
    }
    // Reached only by a value outside the enum, whose button would have no text.
    return {};
}

// What closing the box without a button means: the cancelling answer if there
// is one, else the only or the default answer.
platform::Answer escapeAnswer(const std::vector<Row>& rows, platform::Answer fallback)
{
    for (const auto& [answer, role] : rows) {
        if (answer == platform::Answer::Cancel || answer == platform::Answer::Abort)
            return answer;
    }
    // A box with OK alone has nothing to cancel, so closing it counts as OK.
    if (rows.size() == 1)
        return rows.front().first;
    // Of the sets rowsOf builds, only Yes/No gets this far: it has two buttons and neither Cancel
    // nor Abort, so closing it means No, even when Yes is the default answer.
    for (const auto& [answer, role] : rows) {
        if (answer == platform::Answer::No)
            return answer;
    }
    return fallback;
}

// A box is no wider than its text and buttons need, and the window manager
// cuts a title that is wider than its window ("Demo Vantorix 4 - Temperatur..."):
// the box is widened so that its title shows whole beside the title bar's
// icon and buttons. The title bar's font is the desktop's; a bold one of the
// box's size is taken as a fair measure of it.
void widenForTitle(QMessageBox& box)
{
    // Relies on QMessageBox laying itself out in a grid. If the cast fails, the box simply keeps
    // its natural width.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr)
        return;
    QFont font = box.font();
    font.setBold(true);
    constexpr int kTitleBarExtras = 160; // the icon, three buttons and the frame
    // A title 300 pixels wide asks for 460.
    const int needed = QFontMetrics(font).horizontalAdvance(box.windowTitle()) + kTitleBarExtras;
    // The spacer goes into a new last row across all columns, so it sets a minimum width without
    // height of its own or shifting other items. The layout takes ownership of it.
    grid->addItem(new QSpacerItem(needed, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0,
                  1, grid->columnCount());
}

} // namespace

// Uses the top-level window that contains the parent, or the application's active window when
// there is no parent. The latter can be null, and the dialog then has no parent.
QWidget* CDialogPrompt::parentWindow() const
{
    if (m_parent)
        return m_parent->window();
    return QApplication::activeWindow();
}

platform::Answer CDialogPrompt::ask(const platform::Message& message)
{
    QMessageBox box(parentWindow());
    box.setWindowTitle(titleOr(message.title));
    box.setText(message.text);
    box.setIcon(boxIcon(message.icon));
    const std::vector<Row> rows = rowsOf(message.buttons);
    // Remembers which answer each button stands for. These are custom buttons, for which the value
    // returned by exec() does not name the answer, so the clicked button is looked up here
    // afterwards.
    std::vector<std::pair<QAbstractButton*, platform::Answer>> made;
    for (const auto& [answer, role] : rows) {
        QPushButton* b = box.addButton(buttonText(answer), role);
        made.emplace_back(b, answer);
        // A default answer that is not in the set matches no button, and the choice of default is
        // then left to Qt.
        if (answer == message.defaultAnswer)
            box.setDefaultButton(b);
    }
    const platform::Answer onEscape = escapeAnswer(rows, message.defaultAnswer);
    for (const auto& [button, answer] : made) {
        // Ties Escape and the title bar's close button to the answer worked out above instead of
        // leaving the choice to Qt's own rules.
        if (answer == onEscape)
            box.setEscapeButton(button);
    }
    // The pages' ticks go on while the box is open, and a tick may wait for a
    // silent device meanwhile: the box's buttons answer during such a wait.
    platform::allowInputDuringWaits(&box);
    // Needs the window title set earlier, since it measures that text.
    widenForTitle(box);
    box.exec();
    for (const auto& [button, answer] : made) {
        if (box.clickedButton() == button)
            return answer;
    }
    // Reached when the box ended with no button recorded as clicked; the caller still gets the
    // cancelling answer.
    return onEscape;
}

// Returns the zero-based position in choice.items. With three items, OK pressed straight away
// gives 0, as the first row is preselected. An empty list has no current row, so even OK gives an
// empty optional.
std::optional<int> CDialogPrompt::choose(const platform::Choice& choice)
{
    QDialog dialog(parentWindow());
    dialog.setWindowTitle(titleOr(choice.title));
    auto* layout = new QVBoxLayout(&dialog);
    if (!choice.text.isEmpty()) {
        auto* label = new QLabel(choice.text, &dialog);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    auto* list = new QListWidget(&dialog);
    list->addItems(choice.items);
    if (!choice.items.isEmpty())
        list->setCurrentRow(0);
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(Texts::tr("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(Texts::tr("Abbrechen"));
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // The first click of the pair has already made the item current, so accepting at once returns
    // the row that was double-clicked.
    QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    if (dialog.exec() != QDialog::Accepted || list->currentRow() < 0)
        return std::nullopt;
    return list->currentRow();
}

// OK on an empty line returns an empty string, which differs from the empty optional of a
// cancelled dialog; callers must tell the two apart.
std::optional<QString> CDialogPrompt::enterText(const platform::TextRequest& request)
{
    QDialog dialog(parentWindow());
    dialog.setWindowTitle(titleOr(request.title));
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel(request.label, &dialog);
    label->setWordWrap(true);
    layout->addWidget(label);
    auto* edit = new QLineEdit(request.initial, &dialog);
    // Lets a mnemonic in the label's text move the focus to the line edit.
    label->setBuddy(edit);
    // Masks only the display; text() below still returns the characters as typed.
    if (request.secret)
        edit->setEchoMode(QLineEdit::Password);
    // Zero or less keeps QLineEdit's own limit. The limit also cuts text already present: an
    // initial "abcdef" with a maximum of 4 becomes "abcd".
    if (request.maxLength > 0)
        edit->setMaxLength(request.maxLength);
    layout->addWidget(edit);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(Texts::tr("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(Texts::tr("Abbrechen"));
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return edit->text();
}

std::optional<QString> CDialogPrompt::chooseFile(const platform::FileRequest& request)
{
    // A dialog that names no folder of its own opens where the user last
    // chose such a file, the first time in the documents folder: the folder
    // the program was started from means nothing to the user.
    const bool ownFolder = !request.directory.isEmpty() || QFileInfo(request.defaultName).isAbsolute();
    // A bare name such as "report.txt" still opens in the user's folder. An absolute default name
    // counts as a folder of its own even when request.directory is empty; selectFile below then
    // brings in the path.
    const QString directory = ownFolder ? request.directory : platform::userFileFolder();
    widgets::CFileDialog dialog(parentWindow(), titleOr(request.title), directory, request.filter);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving must accept a name that does not exist yet, while opening insists on an existing
    // file.
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    // Qt's option is phrased as a negative, hence the inversion.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    if (!request.defaultName.isEmpty())
        dialog.selectFile(request.defaultName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString chosen = dialog.selectedFiles().constFirst();
    // Only a choice that began in the remembered folder updates it, so a request with its own
    // folder does not change where later dialogs open.
    if (!ownFolder)
        platform::rememberUserFileFolder(chosen);
    return chosen;
}
