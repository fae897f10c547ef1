#include "firmware/RtfText.h"

#include "platform/Windows1252.h"

#include <vector>

namespace firmware {

namespace {

struct Group
{
    bool bold = false;
    bool skip = false; // a destination whose text is not shown
};

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

class Reader
{
public:
    explicit Reader(const QByteArray& rtf) : m_rtf(rtf) {}

    QString html()
    {
        m_groups.push_back({});
        while (m_at < m_rtf.size()) {
            const char c = m_rtf.at(m_at++);
            switch (c) {
            case '{':
                m_groups.push_back(m_groups.back());
                m_groupStart = true;
                continue;
            case '}':
                if (m_groups.size() > 1)
                    m_groups.pop_back();
                break;
            case '\\':
                controlWord();
                break;
            case '\r':
            case '\n':
                break;
            default:
                text(QChar::fromLatin1(c));
                break;
            }
            m_groupStart = false;
        }
        endParagraph();
        return m_out;
    }

private:
    void controlWord()
    {
        if (m_at >= m_rtf.size())
            return;
        const char c = m_rtf.at(m_at);
        if (!isLetter(c)) {
            ++m_at;
            if (c == '\'' && m_at + 2 <= m_rtf.size()) {
                bool ok = false;
                const int code = m_rtf.mid(m_at, 2).toInt(&ok, 16);
                m_at += 2;
                if (ok)
                    text(platform::fromWindows1252(static_cast<char>(code)));
            } else if (c == '*' && m_groupStart) {
                m_groups.back().skip = true;
            } else if (c == '\\' || c == '{' || c == '}') {
                text(QChar::fromLatin1(c));
            } else if (c == '~') {
                text(QChar(0xA0));
            }
            return;
        }
        QByteArray word;
        while (m_at < m_rtf.size() && isLetter(m_rtf.at(m_at)))
            word.append(m_rtf.at(m_at++));
        QByteArray number;
        if (m_at < m_rtf.size() && m_rtf.at(m_at) == '-')
            number.append(m_rtf.at(m_at++));
        while (m_at < m_rtf.size() && m_rtf.at(m_at) >= '0' && m_rtf.at(m_at) <= '9')
            number.append(m_rtf.at(m_at++));
        if (m_at < m_rtf.size() && m_rtf.at(m_at) == ' ')
            ++m_at; // the blank that ends a control word belongs to it
        apply(word, number);
    }

    void apply(const QByteArray& word, const QByteArray& number)
    {
        Group& g = m_groups.back();
        if (word == "par") {
            endParagraph();
        } else if (word == "line") {
            text(QStringLiteral("\n"));
        } else if (word == "b") {
            g.bold = number != "0";
        } else if (word == "plain") {
            g.bold = false;
        } else if (word == "tab") {
            text(QStringLiteral(" "));
        } else if (word == "fonttbl" || word == "colortbl" || word == "stylesheet" || word == "info" ||
                   word == "pict") {
            g.skip = true;
        }
    }

    void text(const QString& t)
    {
        if (m_groups.back().skip)
            return;
        const bool bold = m_groups.back().bold;
        if (!m_inParagraph) {
            m_out += QStringLiteral("<p>");
            m_inParagraph = true;
        }
        if (bold != m_boldOpen) {
            m_out += bold ? QStringLiteral("<b>") : QStringLiteral("</b>");
            m_boldOpen = bold;
        }
        m_out += t == QStringLiteral("\n") ? QStringLiteral("<br>") : t.toHtmlEscaped();
    }

    void endParagraph()
    {
        if (!m_inParagraph)
            return;
        if (m_boldOpen)
            m_out += QStringLiteral("</b>");
        m_boldOpen = false;
        m_out += QStringLiteral("</p>");
        m_inParagraph = false;
    }

    const QByteArray& m_rtf;
    qsizetype m_at = 0;
    std::vector<Group> m_groups;
    QString m_out;
    bool m_inParagraph = false;
    bool m_boldOpen = false;
    bool m_groupStart = false;
};

} // namespace

QString rtfToHtml(const QByteArray& rtf)
{
    return Reader(rtf).html();
}

} // namespace firmware
