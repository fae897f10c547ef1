/*
 * Keeps the process-wide record that the dialog helper templates consult: the classes still
 * awaited, the dialogs already claimed and the number of live closers. A handler announces its
 * class with addPending(); once its dialog is active, it withdraws the class and claims the dialog
 * with take(). handled() reads all three records, so that failOnUnexpected() is reached only for a
 * dialog that no helper accounts for.
 */
#include "support/DialogDriver.h"

#include <algorithm>

#include <gtest/gtest.h>
#include <QDir>
#include <QPixmap>

#include <vector>

namespace test {

namespace detail {

namespace {

std::vector<const QMetaObject*>& pending()
{
    static std::vector<const QMetaObject*> types;
    return types;
}

int g_closers = 0;

std::vector<QPointer<QDialog>>& taken()
{
    static std::vector<QPointer<QDialog>> dialogs;
    return dialogs;
}

// Deletes one test's dialog handlers as the test ends.
class EndOfTest final : public testing::EmptyTestEventListener
{
public:
    explicit EndOfTest(QObject* scope) : m_scope(scope) {}
    void OnTestEnd(const testing::TestInfo&) override
    {
        // Deleting a timer emits destroyed, on which onNextModal() withdraws a class that is still
        // pending.
        qDeleteAll(m_scope->findChildren<QTimer*>(Qt::FindDirectChildrenOnly));
    }

private:
    QObject* m_scope;
};

} // namespace

void addPending(const QMetaObject* type)
{
    pending().push_back(type);
}

void removePending(const QMetaObject* type)
{
    auto& types = pending();
    // Erases a single entry: two handlers that wait for the same class have one each.
    const auto at = std::find(types.begin(), types.end(), type);
    if (at != types.end())
        types.erase(at);
}

void take(QDialog* dialog)
{
    auto& dialogs = taken();
    dialogs.erase(
        std::remove_if(dialogs.begin(), dialogs.end(), [](const QPointer<QDialog>& d) { return d.isNull(); }),
        dialogs.end());
    dialogs.emplace_back(dialog);
}

bool handled(const QDialog* dialog)
{
    if (g_closers > 0)
        return true;
    if (std::any_of(taken().begin(), taken().end(),
                    [dialog](const QPointer<QDialog>& d) { return d == dialog; }))
        return true;
    // inherits() lets a handler that waits for a base class account for a derived dialog too.
    return std::any_of(pending().begin(), pending().end(),
                       [dialog](const QMetaObject* type) { return dialog->inherits(type->className()); });
}

void addCloser(int n)
{
    g_closers += n;
}

QObject* testScope()
{
    static QObject* scope = [] {
        auto* object = new QObject(qApp);
        // Appended once, with the static object; googletest owns the listener from here on.
        testing::UnitTest::GetInstance()->listeners().Append(new EndOfTest(object));
        return object;
    }();
    return scope;
}

void failOnUnexpected(QDialog* dialog)
{
    ADD_FAILURE() << "another " << dialog->metaObject()->className() << " (\""
                  << dialog->windowTitle().toStdString() << "\") came up, which the test does not expect";
    dialog->reject();
}

} // namespace detail

void saveScreenshot(QWidget* widget, const QString& name)
{
    const QByteArray folder = qgetenv("NEREVO_SCREENSHOTS");
    if (folder.isEmpty() || widget == nullptr)
        return;
    QDir().mkpath(QString::fromLocal8Bit(folder));
    widget->grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(name + QStringLiteral(".png")));
}

} // namespace test
