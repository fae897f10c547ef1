/*
 * Routes questions through one shared pointer, which starts at the standard error prompt and which
 * a ScopedPrompt swaps for its lifetime. tell() and ask() pack their arguments into a Message for
 * whichever prompt is installed. The scripted prompt records each request first, then takes the
 * next reply from the queue for that kind of request.
 */
#include "platform/Prompt.h"

#include <cstdio>

namespace platform {

namespace {
StandardPrompt g_standard;
IPrompt* g_prompt = &g_standard;
} // namespace

IPrompt& prompt()
{
    return *g_prompt;
}

ScopedPrompt::ScopedPrompt(IPrompt& replacement) : m_previous(g_prompt)
{
    g_prompt = &replacement;
}

ScopedPrompt::~ScopedPrompt()
{
    // Scopes must end in reverse order of creation; otherwise a pointer to a replacement that is
    // already gone could be put back.
    g_prompt = m_previous;
}

void tell(int id, const QString& text, Icon icon)
{
    Message m;
    m.id = id;
    m.text = text;
    m.icon = icon;
    prompt().ask(m);
}

Answer ask(int id, const QString& text, Buttons buttons, Icon icon, Answer defaultAnswer)
{
    Message m;
    m.id = id;
    m.text = text;
    m.icon = icon;
    m.buttons = buttons;
    m.defaultAnswer = defaultAnswer;
    return prompt().ask(m);
}

Answer StandardPrompt::ask(const Message& message)
{
    std::fprintf(stderr, "%s\n", message.text.toLocal8Bit().constData());
    return message.defaultAnswer;
}

std::optional<int> StandardPrompt::choose(const Choice& choice)
{
    std::fprintf(stderr, "%s\n", choice.text.toLocal8Bit().constData());
    return std::nullopt;
}

std::optional<QString> StandardPrompt::enterText(const TextRequest& request)
{
    std::fprintf(stderr, "%s\n", request.label.toLocal8Bit().constData());
    return std::nullopt;
}

Answer ScriptedPrompt::ask(const Message& message)
{
    // Recorded before the queue is looked at, so a question with no scripted answer left still
    // shows up in asked().
    m_asked.emplace_back(message);
    if (m_answers.empty())
        return message.defaultAnswer;
    const Answer a = m_answers.front();
    m_answers.pop_front();
    return a;
}

std::optional<int> ScriptedPrompt::choose(const Choice& choice)
{
    m_asked.emplace_back(choice);
    if (m_choices.empty())
        return std::nullopt;
    // A scripted nullopt is an entry too: it cancels this one choice and leaves the later ones in
    // place.
    auto c = m_choices.front();
    m_choices.pop_front();
    return c;
}

std::optional<QString> ScriptedPrompt::enterText(const TextRequest& request)
{
    m_asked.emplace_back(request);
    if (m_texts.empty())
        return std::nullopt;
    auto t = m_texts.front();
    m_texts.pop_front();
    return t;
}

std::optional<QString> ScriptedPrompt::chooseFile(const FileRequest& request)
{
    m_asked.emplace_back(request);
    if (m_files.empty())
        return std::nullopt;
    auto f = m_files.front();
    m_files.pop_front();
    return f;
}

std::vector<int> ScriptedPrompt::askedIds() const
{
    std::vector<int> ids;
    // One generic lambda serves all four request types because each has an int id.
    for (const auto& a : m_asked)
        ids.push_back(std::visit([](const auto& item) { return item.id; }, a));
    return ids;
}

std::vector<Message> ScriptedPrompt::messages() const
{
    std::vector<Message> result;
    for (const auto& a : m_asked) {
        if (const auto* m = std::get_if<Message>(&a))
            result.push_back(*m);
    }
    return result;
}

} // namespace platform
