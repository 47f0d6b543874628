/*
 * Applies the user's decisions on the current photo to an in-memory cursor and mood table, and
 * sends reactions and passes to the store in coroutines. takeOverPhotos() starts a session, and
 * decisions are refused until its restore has settled. m_generation changes with the photo list,
 * m_moodEdits with reactions, their rollback and written photos; a read notes what concerns it
 * before it waits and drops its answer if that has moved. Code that resumes after a wait checks a
 * QPointer first, since the recorder may be gone by then.
 */
#include "features/quillo/application/quillo_decision_recorder.h"

#include "core/files/photo_source_key.h"
#include "core/utils/fire_and_forget.h"
#include "features/quillo/data/quillo_decision_store.h"

#include <QPointer>
#include <utility>

namespace velmora {

QuilloDecisionRecorder::QuilloDecisionRecorder(QObject* parent)
    : QObject(parent)
{
}

QuilloDecisionRecorder::~QuilloDecisionRecorder() = default;

void QuilloDecisionRecorder::setStore(std::shared_ptr<QuilloDecisionStore> store)
{
    m_store = std::move(store);
}

QuilloPhotoDecision QuilloDecisionRecorder::currentDecision() const
{
    const auto photo = m_cursor.currentPhoto();
    if (!photo)
        return QuilloPhotoDecision::Undecided;
    const QString key = quilloPhotoKey(photo->photo);
    // The order matters when several marks hold for one photo: written wins over passed, and
    // passed over reacted.
    if (m_cursor.isWritten(key))
        return QuilloPhotoDecision::Written;
    if (m_cursor.isPassed(key))
        return QuilloPhotoDecision::Passed;
    if (m_cursor.isReacted(key))
        return QuilloPhotoDecision::Reacted;
    return QuilloPhotoDecision::Undecided;
}

QString QuilloDecisionRecorder::currentMoodKey() const
{
    const auto photo = m_cursor.currentPhoto();
    return photo ? m_moodStates.value(quilloPhotoKey(photo->photo)).moodKey : QString();
}

bool QuilloDecisionRecorder::currentWrittenHasMood() const
{
    const auto photo = m_cursor.currentPhoto();
    return photo && m_moodStates.value(quilloPhotoKey(photo->photo)).writtenHasMood;
}

bool QuilloDecisionRecorder::currentIsReacted() const
{
    const auto photo = m_cursor.currentPhoto();
    return photo && m_cursor.isReacted(quilloPhotoKey(photo->photo));
}

bool QuilloDecisionRecorder::canAdvance() const
{
    return m_cursor.currentPhoto() && m_cursor.index() < m_cursor.frontier() && !m_busy;
}

bool QuilloDecisionRecorder::canRetreat() const
{
    return m_cursor.currentPhoto() && m_cursor.index() >= 1 && !m_busy;
}

void QuilloDecisionRecorder::reset()
{
    // A restore in flight is dropped by the new generation and returns before it would clear this
    // flag, so it is cleared here.
    m_restoring = false;
    m_cursor = QuilloSessionCursor::empty();
    ++m_generation;
    m_moodStates.clear();
}

void QuilloDecisionRecorder::takeOverPhotos(QList<UnprocessedPhoto> photos)
{
    m_cursor = QuilloSessionCursor::initial(photos);
    ++m_generation;
    m_moodStates.clear();
    // Decisions wait for the stored ones: a restore landing after a new
    // decision would silently replace it.
    m_restoring = !photos.isEmpty() && m_store;
    const quint64 generation = m_generation;
    fireAndForget("decision restore", [this, photos, generation] { return restore(photos, generation); });
}

QCoro::Task<> QuilloDecisionRecorder::restore(QList<UnprocessedPhoto> photos, quint64 generation)
{
    if (photos.isEmpty() || !m_store)
        co_return;
    QPointer<QuilloDecisionRecorder> self(this);
    // The copy in the frame keeps the store alive through the wait even if setStore() replaces it.
    const std::shared_ptr<QuilloDecisionStore> store = m_store;
    std::optional<QuilloDecisionKeys> keys;
    try {
        keys = co_await store->fetchDecisionKeys(photos);
    } catch (...) {
        // Without them the session goes on as if nothing had been decided.
    }
    // An overtaken restore must leave m_restoring alone: the flag now belongs to the newer
    // session.
    if (!self || generation != m_generation)
        co_return;
    // Cleared after a failed read too; otherwise decisions and moves would stay refused for the
    // whole session.
    m_restoring = false;
    if (keys)
        m_cursor = QuilloSessionCursor::withState(keys->passedKeys, photos, keys->reactedKeys, keys->writtenKeys);
    emit changed();
    if (keys)
        co_await refreshMood();
}

QCoro::Task<> QuilloDecisionRecorder::refreshMood()
{
    const std::optional<UnprocessedPhoto> photo = m_cursor.currentPhoto();
    if (!photo || !m_store)
        co_return;
    QPointer<QuilloDecisionRecorder> self(this);
    const QString key = quilloPhotoKey(photo->photo);
    const quint64 generation = m_generation;
    const quint64 edits = m_moodEdits;
    const std::shared_ptr<QuilloDecisionStore> store = m_store;
    const QuilloMoodState state = co_await store->fetchMoodState(*photo);
    // A reaction made meanwhile is newer than what was read.
    if (!self || generation != m_generation || edits != m_moodEdits)
        co_return;
    const auto it = m_moodStates.constFind(key);
    if (it != m_moodStates.cend() && *it == state)
        co_return;
    m_moodStates.insert(key, state);
    emit changed();
}

void QuilloDecisionRecorder::refreshMoodLater()
{
    fireAndForget("mood refresh", [this] { return refreshMood(); });
}

void QuilloDecisionRecorder::react(const QString& moodKey)
{
    const auto photo = m_cursor.currentPhoto();
    if (!photo || m_busy || m_restoring || !m_store)
        return;
    if (!PhotoSourceKey::fromPhotoData(photo->photo))
        return;
    const QString key = quilloPhotoKey(photo->photo);
    // Both snapshots are taken before anything changes; storeReaction() puts them back if the
    // store throws.
    const QuilloSessionCursor previousCursor = m_cursor;
    const auto found = m_moodStates.constFind(key);
    const std::optional<QuilloMoodState> previousMood
        = found == m_moodStates.cend() ? std::nullopt : std::optional<QuilloMoodState>(*found);
    // Choosing the mood already shown takes the reaction back, and another mood replaces it: with
    // "a" shown, react("a") undoes and react("b") switches to "b".
    const bool undo = m_cursor.isReacted(key) && currentMoodKey() == moodKey;
    const bool restorePass = undo && m_cursor.isReactedFromPassed(key);
    // Carried over into the new entry, because the insert below replaces the whole state and a
    // reaction does not alter this part.
    const bool writtenHasMood = previousMood ? previousMood->writtenHasMood : false;
    ++m_moodEdits;
    if (undo) {
        m_cursor = m_cursor.unmarkReacted(key);
        m_moodStates.insert(key, {QString(), writtenHasMood});
    } else {
        m_cursor = m_cursor.markReacted(key);
        m_moodStates.insert(key, {moodKey, writtenHasMood});
    }
    emit changed();
    if (!undo)
        emit reactionShown();
    // The photo and both snapshots are captured by value, since the cursor may be on another photo
    // by the time the store answers.
    fireAndForget("reaction", [this, moodKey, photo = *photo, undo, restorePass, previousCursor, previousMood] {
        return storeReaction(moodKey, photo, undo, restorePass, previousCursor, previousMood);
    });
}

QCoro::Task<> QuilloDecisionRecorder::storeReaction(QString moodKey, UnprocessedPhoto photo, bool undo,
    bool restorePass, QuilloSessionCursor previousCursor, std::optional<QuilloMoodState> previousMood)
{
    QPointer<QuilloDecisionRecorder> self(this);
    const std::shared_ptr<QuilloDecisionStore> store = m_store;
    const QString key = quilloPhotoKey(photo.photo);
    try {
        if (undo) {
            // Both stay empty unless the undone reaction had replaced a pass; filled, they hold
            // the same key and time that a pass is stored with.
            std::optional<PhotoSourceKey> passKey;
            std::optional<QDateTime> takenAt;
            if (restorePass) {
                passKey = PhotoSourceKey::fromPhotoData(photo.photo);
                takenAt = photo.takenAt;
            }
            co_await store->removeReaction(photo, passKey, takenAt);
        } else {
            // m_cursor already carries the reaction here, so whether the photo was passed is asked
            // of the earlier cursor.
            co_await store->applyReaction(moodKey, photo, previousCursor.isPassed(key));
        }
    } catch (...) {
        // Put back exactly what was there; the user sees the stamp go away.
        if (!self)
            co_return;
        m_cursor = previousCursor;
        // Counts as an edit, so a mood read begun while the reaction was pending cannot bring it
        // back.
        ++m_moodEdits;
        if (previousMood)
            m_moodStates.insert(key, *previousMood);
        else
            m_moodStates.remove(key);
        emit changed();
        co_return;
    }
    if (self)
        emit marked();
}

void QuilloDecisionRecorder::pass()
{
    const auto photo = m_cursor.currentPhoto();
    if (m_busy || m_restoring || !photo || !m_store)
        return;
    const QString key = quilloPhotoKey(photo->photo);
    if (m_cursor.isProcessed(key) || !PhotoSourceKey::fromPhotoData(photo->photo))
        return;
    fireAndForget("pass", [this, photo = *photo, key] { return storePass(photo, key); });
}

QCoro::Task<> QuilloDecisionRecorder::storePass(UnprocessedPhoto photo, QString key)
{
    QPointer<QuilloDecisionRecorder> self(this);
    const std::shared_ptr<QuilloDecisionStore> store = m_store;
    // Set before the wait, so that a second pass, a reaction or a move is refused until the store
    // has answered.
    m_busy = true;
    emit changed();
    bool ok = true;
    try {
        // The dereference relies on pass() having checked that this photo yields a key.
        co_await store->passPhoto(*PhotoSourceKey::fromPhotoData(photo.photo), photo.takenAt);
    } catch (...) {
        ok = false;
    }
    if (!self)
        co_return;
    m_busy = false;
    if (!ok) {
        emit changed();
        emit passFailed();
        co_return;
    }
    // The cursor moves only once the store has taken the pass, so a failure leaves the user on the
    // same photo.
    m_cursor = m_cursor.markPassed(key).advance();
    emit changed();
    emit marked();
}

void QuilloDecisionRecorder::openEditor()
{
    const auto photo = m_cursor.currentPhoto();
    if (m_busy || m_restoring || !photo || m_editorKey)
        return;
    const QString key = quilloPhotoKey(photo->photo);
    if (m_cursor.isWritten(key))
        return;
    const QString initialMood = m_cursor.isReacted(key) ? currentMoodKey() : QString();
    // Set before the signal, so a listener that answers at once finds the editor open.
    m_editorKey = key;
    emit editorRequested(*photo, initialMood);
}

void QuilloDecisionRecorder::completeEditor(bool saved)
{
    if (!m_editorKey)
        return;
    // Emptied before the checks, so a cancelled editor also makes room for the next one.
    const QString key = *std::exchange(m_editorKey, std::nullopt);
    const auto photo = m_cursor.currentPhoto();
    if (!saved || !photo || quilloPhotoKey(photo->photo) != key)
        return;
    m_cursor = m_cursor.markWritten(key).advance();
    // Makes mood reads still waiting stale; they could otherwise put back the entry removed next.
    ++m_moodEdits;
    m_moodStates.remove(key);
    emit changed();
    emit marked();
    emit memoryWritten();
    refreshMoodLater();
}

void QuilloDecisionRecorder::advance()
{
    if (m_busy || m_restoring || !m_cursor.canAdvance())
        return;
    m_cursor = m_cursor.advance();
    emit changed();
    refreshMoodLater();
}

void QuilloDecisionRecorder::retreat()
{
    // Going back from the end is allowed whatever the index; elsewhere index 0 has nothing before
    // it.
    if (m_busy || m_restoring || (m_cursor.index() < 1 && !m_cursor.isAtEnd()))
        return;
    m_cursor = m_cursor.retreat();
    emit changed();
    refreshMoodLater();
}

} // namespace velmora
