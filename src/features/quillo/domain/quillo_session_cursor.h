#pragma once

#include "features/quillo/domain/quillo_session.h"

#include <QList>
#include <QSet>
#include <optional>

namespace velmora {

// Position over a session's fixed photo list. Going back is free; going
// forward stops at the frontier, the first photo without a decision.
// Immutable: every move answers a new cursor. QSet is implicitly shared, so
// sets a move leaves alone stay shared with the old cursor.
class QuilloSessionCursor {
public:
    using KeySet = QSet<QString>;

    QuilloSessionCursor() = default;
    [[nodiscard]] static QuilloSessionCursor empty() { return {}; }
    [[nodiscard]] static QuilloSessionCursor initial(QList<UnprocessedPhoto> photos);
    [[nodiscard]] static QuilloSessionCursor withState(
        KeySet passedKeys, QList<UnprocessedPhoto> photos, KeySet reactedKeys, KeySet writtenKeys);

    [[nodiscard]] const QList<UnprocessedPhoto>& photos() const { return m_photos; }
    [[nodiscard]] int index() const { return m_index; }
    [[nodiscard]] const KeySet& passedKeys() const { return m_passed; }
    [[nodiscard]] const KeySet& reactedKeys() const { return m_reacted; }
    [[nodiscard]] const KeySet& writtenKeys() const { return m_written; }
    [[nodiscard]] const KeySet& reactedFromPassed() const { return m_reactedFromPassed; }

    [[nodiscard]] std::optional<UnprocessedPhoto> currentPhoto() const;
    [[nodiscard]] bool isProcessed(const QString& key) const;
    [[nodiscard]] bool isPassed(const QString& key) const { return m_passed.contains(key); }
    [[nodiscard]] bool isReacted(const QString& key) const { return m_reacted.contains(key); }
    [[nodiscard]] bool isWritten(const QString& key) const { return m_written.contains(key); }
    [[nodiscard]] bool isReactedFromPassed(const QString& key) const { return m_reactedFromPassed.contains(key); }

    // Index of the first unprocessed photo; the length when all are processed. Cached.
    [[nodiscard]] int frontier() const;
    [[nodiscard]] bool allProcessed() const { return !m_photos.isEmpty() && frontier() == int(m_photos.size()); }
    [[nodiscard]] bool canAdvance() const { return m_index < frontier(); }
    [[nodiscard]] bool isAtEnd() const { return m_index >= int(m_photos.size()); }

    [[nodiscard]] QuilloSessionCursor advance() const;
    [[nodiscard]] QuilloSessionCursor retreat() const;
    [[nodiscard]] QuilloSessionCursor markWritten(const QString& key) const;
    [[nodiscard]] QuilloSessionCursor markPassed(const QString& key) const;
    [[nodiscard]] QuilloSessionCursor markReacted(const QString& key) const;
    [[nodiscard]] QuilloSessionCursor unmarkReacted(const QString& key) const;

private:
    [[nodiscard]] QuilloSessionCursor withIndex(int index) const;
    [[nodiscard]] QuilloSessionCursor withSets(KeySet passed, KeySet reacted, KeySet written, KeySet fromPassed) const;

    QList<UnprocessedPhoto> m_photos;
    int m_index = 0;
    KeySet m_passed;
    KeySet m_reacted;
    KeySet m_written;
    KeySet m_reactedFromPassed;
    mutable std::optional<int> m_frontier;
};

} // namespace velmora
