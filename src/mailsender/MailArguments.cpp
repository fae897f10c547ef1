/*
 * Turns command-line words into MailArguments, or returns nothing and puts the reason into
 * `error`. The loop handles one key at a time, and a helper takes the following word for keys that
 * need a value. Requirements on the whole set are checked after the loop, so options may come in
 * any order; a repeated option replaces its earlier value. The first problem ends the parse.
 */
#include "mailsender/MailArguments.h"

#include <charconv>

namespace mailsender {
namespace {

// Empty pieces are dropped, so "x,,y," gives "x" and "y". Blanks are kept as part of a recipient.
std::vector<std::string> splitRecipients(const std::string& list)
{
    std::vector<std::string> out;
    std::string current;
    for (const char c : list) {
        if (c == ',') {
            if (!current.empty())
                out.push_back(current);
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    // The last recipient has no comma after it to store it.
    if (!current.empty())
        out.push_back(current);
    return out;
}

bool hasLineBreak(const std::string& s)
{
    return s.find_first_of("\r\n") != std::string::npos;
}

} // namespace

std::optional<MailArguments> parseArguments(const std::vector<std::string>& args, std::string& error)
{
    MailArguments a;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& key = args[i];
        // Takes the next word whatever it looks like: in "-f -t", "-t" becomes the sender.
        // Advancing the captured `i` makes the loop go on with the word after the value.
        auto value = [&](std::string& into) {
            if (i + 1 >= args.size()) {
                error = key + " needs a value";
                return false;
            }
            into = args[++i];
            return true;
        };
        if (key == "-v" || key == "-q" || key == "+cc" || key == "+bc") {
            continue; // no questions are asked and nothing but errors is printed
        } else if (key == "-starttls") {
            a.startTls = true;
        } else if (key == "-auth") {
            a.authenticate = true;
        } else if (key == "-f") {
            if (!value(a.from))
                return std::nullopt;
        } else if (key == "-smtp") {
            if (!value(a.server))
                return std::nullopt;
        } else if (key == "-port") {
            std::string text;
            if (!value(text))
                return std::nullopt;
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), a.port);
            // The end check refuses trailing text such as "25x", which from_chars would read as
            // 25; `ec` covers text without a number and numbers too large for the type.
            if (ec != std::errc() || end != text.data() + text.size() || a.port < 1 || a.port > 65535) {
                error = "bad port " + text;
                return std::nullopt;
            }
        } else if (key == "-t") {
            std::string list;
            if (!value(list))
                return std::nullopt;
            // A list of only commas comes out empty here and is refused by the recipient check
            // after the loop.
            a.to = splitRecipients(list);
        } else if (key == "-sub") {
            if (!value(a.subject))
                return std::nullopt;
        } else if (key == "-M") {
            if (!value(a.body))
                return std::nullopt;
        } else if (key == "-attach") {
            if (!value(a.attachment))
                return std::nullopt;
        } else if (key == "-user") {
            if (!value(a.user))
                return std::nullopt;
        } else if (key == "-pass") {
            if (!value(a.password))
                return std::nullopt;
            // A lone "-" is a marker, not a password: the flag is set and the text cleared.
            // Nothing is read from the input here; the flag leaves that to the caller.
            a.passwordFromInput = a.password == "-";
            if (a.passwordFromInput)
                a.password.clear();
        } else {
            error = "unknown argument " + key;
            return std::nullopt;
        }
    }
    if (a.server.empty()) {
        error = "no mail server given";
        return std::nullopt;
    }
    if (a.from.empty() || a.to.empty()) {
        error = "sender and at least one recipient are needed";
        return std::nullopt;
    }
    // Header fields: a line break would start a header of the caller's choosing.
    if (hasLineBreak(a.from) || hasLineBreak(a.subject)) {
        error = "a line break in the sender or subject";
        return std::nullopt;
    }
    // Splitting happens at commas only, so a line break can still sit inside a recipient.
    for (const std::string& t : a.to) {
        if (hasLineBreak(t)) {
            error = "a line break in a recipient";
            return std::nullopt;
        }
    }
    return a;
}

} // namespace mailsender
