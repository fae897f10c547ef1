#pragma once

// How code without widgets asks the user.
//
// The device model, the link and the engines never open a window. When they
// must tell the user something or need an answer, they go through prompt().
// The shell installs a prompt that shows real dialogs; tests install a
// ScriptedPrompt that records every question and gives scripted answers.
// Without either, the standard prompt writes the text to standard error and
// takes the default answer, which is what a program without a display needs.

#include <QString>
#include <QStringList>

#include <deque>
#include <optional>
#include <variant>
#include <vector>

namespace platform {

enum class Icon
{
    None,
    Information,
    Warning,
    Error,
    Question
};
enum class Buttons
{
    Ok,
    OkCancel,
    YesNo,
    YesNoCancel,
    AbortRetryIgnore,
    RetryCancel
};
enum class Answer
{
    Ok,
    Cancel,
    Yes,
    No,
    Abort,
    Retry,
    Ignore
};

// A message box. `id` is the message's number in the catalogue, so that tests
// and the monitor can name it; 0 for texts that have none.
struct Message
{
    int id = 0;
    QString text;
    Icon icon = Icon::Information;
    Buttons buttons = Buttons::Ok;
    Answer defaultAnswer = Answer::Ok;
    QString title;
};

// A choice of one entry from a list (a found network module, a port).
struct Choice
{
    int id = 0;
    QString title;
    QString text;
    QStringList items;
};

// A line of text the user types (a PIN, a password). `secret` hides it.
struct TextRequest
{
    int id = 0;
    QString title;
    QString label;
    QString initial;
    bool secret = false;
    int maxLength = 0;
};

// A file to open or to save. `filter` is "Text (*.ext)"; a chosen name
// without an extension gets `defaultSuffix`.
struct FileRequest
{
    int id = 0;
    bool save = false;
    QString title;
    QString filter;
    QString defaultSuffix;
    QString defaultName;
    // The folder the dialog opens in; empty: the working folder.
    QString directory;
    // A save dialog asks before it lets an existing file be chosen, unless the
    // caller asks its own question about that file.
    bool confirmOverwrite = true;
};

class IPrompt
{
public:
    virtual ~IPrompt() = default;
    virtual Answer ask(const Message& message) = 0;
    // The index of the chosen item, or nothing when the user cancelled.
    virtual std::optional<int> choose(const Choice& choice) = 0;
    // The typed text, or nothing when the user cancelled.
    virtual std::optional<QString> enterText(const TextRequest& request) = 0;
    // The chosen file's path, or nothing when the user cancelled.
    virtual std::optional<QString> chooseFile(const FileRequest& request)
    {
        Q_UNUSED(request)
        return std::nullopt;
    }
};

// The prompt in use.
[[nodiscard]] IPrompt& prompt();

// Installs a prompt for the life of the object, then puts the previous one back.
class ScopedPrompt
{
public:
    explicit ScopedPrompt(IPrompt& replacement);
    ~ScopedPrompt();
    ScopedPrompt(const ScopedPrompt&) = delete;
    ScopedPrompt& operator=(const ScopedPrompt&) = delete;

private:
    IPrompt* m_previous;
};

// Shorthands for the common cases.
void tell(int id, const QString& text, Icon icon = Icon::Information);
[[nodiscard]] Answer ask(int id, const QString& text, Buttons buttons, Icon icon = Icon::Question,
                         Answer defaultAnswer = Answer::Yes);

// Answers without a user: writes to standard error, takes the default answer,
// cancels choices and text requests.
class StandardPrompt final : public IPrompt
{
public:
    Answer ask(const Message& message) override;
    std::optional<int> choose(const Choice& choice) override;
    std::optional<QString> enterText(const TextRequest& request) override;
};

// For tests: records what was asked and answers from a script, in order.
// A question with no scripted answer left gets the default answer (messages),
// or is cancelled (choices and texts).
class ScriptedPrompt final : public IPrompt
{
public:
    using Asked = std::variant<Message, Choice, TextRequest, FileRequest>;

    void answer(Answer a) { m_answers.push_back(a); }
    void chooseItem(std::optional<int> index) { m_choices.push_back(index); }
    void typeText(std::optional<QString> text) { m_texts.push_back(std::move(text)); }
    void pickFile(std::optional<QString> path) { m_files.push_back(std::move(path)); }

    Answer ask(const Message& message) override;
    std::optional<int> choose(const Choice& choice) override;
    std::optional<QString> enterText(const TextRequest& request) override;
    std::optional<QString> chooseFile(const FileRequest& request) override;

    [[nodiscard]] const std::vector<Asked>& asked() const { return m_asked; }
    // The message ids in the order they were shown (choices and texts included).
    [[nodiscard]] std::vector<int> askedIds() const;
    [[nodiscard]] std::vector<Message> messages() const;
    void clear() { m_asked.clear(); }

private:
    std::deque<Answer> m_answers;
    std::deque<std::optional<int>> m_choices;
    std::deque<std::optional<QString>> m_texts;
    std::deque<std::optional<QString>> m_files;
    std::vector<Asked> m_asked;
};

} // namespace platform
