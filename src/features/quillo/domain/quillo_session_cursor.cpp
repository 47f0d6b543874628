/*
 * Moves through a session's photos and marks decisions on them without changing the cursor it is
 * called on; callers must keep the returned one. Decisions live in sets of photo keys, and the
 * frontier counted from them limits how far advance goes. Moves copy the cached frontier along,
 * while marks build a cursor without it, so it is counted again from the new sets.
 */
#include "features/quillo/domain/quillo_session_cursor.h"

namespace velmora {

namespace {
// Copies only when the set really changes, so untouched sets stay shared.
QSet<QString> without(QSet<QString> set, const QString& key)
{
    if (set.contains(key))
        set.remove(key);
    return set;
}

QSet<QString> with(QSet<QString> set, const QString& key)
{
    if (!set.contains(key))
        set.insert(key);
    return set;
}
} // namespace

QuilloSessionCursor QuilloSessionCursor::initial(QList<UnprocessedPhoto> photos)
{
    QuilloSessionCursor cursor;
    cursor.m_photos = std::move(photos);
    return cursor;
}

// Starts at index 0 even when the first photos are already decided. The from-passed set starts
// empty, so taking back a stored reaction does not bring back a pass.
QuilloSessionCursor QuilloSessionCursor::withState(
    KeySet passedKeys, QList<UnprocessedPhoto> photos, KeySet reactedKeys, KeySet writtenKeys)
{
    QuilloSessionCursor cursor;
    cursor.m_photos = std::move(photos);
    cursor.m_passed = std::move(passedKeys);
    cursor.m_reacted = std::move(reactedKeys);
    cursor.m_written = std::move(writtenKeys);
    return cursor;
}

// The index may stand one past the last photo, for example at 3 of 3 once all are decided; there
// is no current photo then.
std::optional<UnprocessedPhoto> QuilloSessionCursor::currentPhoto() const
{
    if (m_index < 0 || m_index >= int(m_photos.size()))
        return std::nullopt;
    return m_photos.at(m_index);
}

bool QuilloSessionCursor::isProcessed(const QString& key) const
{
    return m_passed.contains(key) || m_reacted.contains(key) || m_written.contains(key);
}

// Counts decided photos from the start and stops at the first gap. With photos 0, 1 and 3 decided
// it answers 2; once photo 2 is decided too, it answers 4.
int QuilloSessionCursor::frontier() const
{
    if (!m_frontier) {
        int i = 0;
        while (i < int(m_photos.size()) && isProcessed(quilloPhotoKey(m_photos.at(i).photo)))
            ++i;
        m_frontier = i;
    }
    return *m_frontier;
}

QuilloSessionCursor QuilloSessionCursor::withIndex(int index) const
{
    QuilloSessionCursor next = *this;
    next.m_index = index;
    return next;
}

// Builds from a default cursor instead of copying this one, because a copied m_frontier would
// still describe the old sets.
QuilloSessionCursor QuilloSessionCursor::withSets(
    KeySet passed, KeySet reacted, KeySet written, KeySet fromPassed) const
{
    QuilloSessionCursor next;
    next.m_photos = m_photos;
    next.m_index = m_index;
    next.m_passed = std::move(passed);
    next.m_reacted = std::move(reacted);
    next.m_written = std::move(written);
    next.m_reactedFromPassed = std::move(fromPassed);
    return next;
}

QuilloSessionCursor QuilloSessionCursor::advance() const
{
    return canAdvance() ? withIndex(m_index + 1) : *this;
}

QuilloSessionCursor QuilloSessionCursor::retreat() const
{
    const int length = int(m_photos.size());
    if (m_index >= length)
        return length > 0 ? withIndex(length - 1) : *this;
    return m_index < 1 ? *this : withIndex(m_index - 1);
}

// Words end a pass and the memory of it, but a reaction stays beside them.
QuilloSessionCursor QuilloSessionCursor::markWritten(const QString& key) const
{
    return withSets(without(m_passed, key), m_reacted, with(m_written, key), without(m_reactedFromPassed, key));
}

QuilloSessionCursor QuilloSessionCursor::markPassed(const QString& key) const
{
    return withSets(
        with(m_passed, key), without(m_reacted, key), without(m_written, key), without(m_reactedFromPassed, key));
}

// Reacting to a passed photo remembers the pass for unmarkReacted. A second reaction no longer
// finds the key passed and takes the lower return, which keeps that memory.
QuilloSessionCursor QuilloSessionCursor::markReacted(const QString& key) const
{
    if (m_passed.contains(key))
        return withSets(without(m_passed, key), with(m_reacted, key), m_written, with(m_reactedFromPassed, key));
    return withSets(m_passed, with(m_reacted, key), m_written, m_reactedFromPassed);
}

QuilloSessionCursor QuilloSessionCursor::unmarkReacted(const QString& key) const
{
    // Passed, reacted, unmarked ends as passed again. If words were written since, the photo stays
    // written and the old pass does not return.
    const bool returnsToPassed = m_reactedFromPassed.contains(key) && !m_written.contains(key);
    return withSets(returnsToPassed ? with(m_passed, key) : m_passed, without(m_reacted, key), m_written,
        without(m_reactedFromPassed, key));
}

} // namespace velmora
