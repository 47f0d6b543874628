#include "core/reading/book_title.h"

namespace velmora {

std::optional<QString> normalizeBookTitle(const QString& text)
{
    QString title = text.trimmed();
    if (title.isEmpty())
        return std::nullopt;
    if (title.size() > kBookTitleMaxLength) {
        int end = kBookTitleMaxLength;
        // A lone high surrogate would be stored as a broken character.
        if (title.at(end - 1).isHighSurrogate())
            --end;
        title.truncate(end);
    }
    return title;
}

} // namespace velmora
