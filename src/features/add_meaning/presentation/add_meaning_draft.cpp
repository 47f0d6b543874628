/*
 * Keeps the editor's text, mood, diary flag and length error, and signals each only when its value
 * changes. Typing goes through onBodyChanged; validateBody then judges the text last stored there.
 */
#include "features/add_meaning/presentation/add_meaning_draft.h"

#include "features/add_meaning/domain/meaning_body_rules.h"

namespace velmora {

AddMeaningDraft::AddMeaningDraft(QString initialMood, QObject* parent)
    : QObject(parent)
    , m_mood(std::move(initialMood))
{
}

void AddMeaningDraft::selectMood(const QString& key)
{
    if (key == m_mood)
        return;
    m_mood = key;
    Q_EMIT selectedMoodChanged();
}

void AddMeaningDraft::adoptLoadedMood(const QString& key)
{
    if (m_mood.isEmpty())
        selectMood(key);
}

void AddMeaningDraft::onBodyChanged(const QString& text)
{
    if (text != m_text) {
        m_text = text;
        Q_EMIT textChanged();
        // Going from "a" to "ab" leaves this true and emits nothing; going from "a" to a lone
        // space flips it.
        const bool hasBody = !m_text.trimmed().isEmpty();
        if (hasBody != m_hasBody) {
            m_hasBody = hasBody;
            Q_EMIT hasBodyChanged();
        }
    }
    if (!m_diaryMode && isDiaryBody(text)) {
        m_diaryMode = true;
        Q_EMIT diaryModeChanged();
    }
    // An edit drops the old error without checking again; the next validateBody call decides anew.
    if (!m_bodyError.isEmpty()) {
        m_bodyError.clear();
        Q_EMIT bodyErrorChanged();
    }
}

bool AddMeaningDraft::validateBody()
{
    const QString error = validateMeaningBody(m_text).value_or(QString());
    if (error != m_bodyError) {
        m_bodyError = error;
        Q_EMIT bodyErrorChanged();
    }
    return error.isEmpty();
}

} // namespace velmora
