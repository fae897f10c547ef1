#pragma once

// The warning texts before an update are short rich-text (RTF) files. This
// reads the little of RTF they use - paragraphs, line breaks, bold, escaped
// characters in Windows-1252 - into HTML for a text browser, and skips what
// it does not know (font and colour tables, other control words).

#include <QByteArray>
#include <QString>

namespace firmware {

[[nodiscard]] QString rtfToHtml(const QByteArray& rtf);

} // namespace firmware
