/*
 * Cuts text into equal slices and joins them without a separator.
 */
#include "widgets/SplitText.h"

namespace widgets {

QStringList splitText(const QString& text, int partLength, int parts)
{
    QStringList result;
    // Past the end mid gives an empty string, so the count holds.
    for (int i = 0; i < parts; ++i)
        result.append(text.mid(i * partLength, partLength));
    return result;
}

QString joinText(const QStringList& parts)
{
    return parts.join(QString());
}

} // namespace widgets
