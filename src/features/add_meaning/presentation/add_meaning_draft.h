#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// What one editor holds while the user writes: the body text, the chosen
// mood, and whether the field has turned into a diary page. Diary mode never
// turns off again within one draft.
class AddMeaningDraft : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by an editor")
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(QString selectedMood READ selectedMood NOTIFY selectedMoodChanged)
    Q_PROPERTY(bool diaryMode READ diaryMode NOTIFY diaryModeChanged)
    // The message under the field, or "" when there is none.
    Q_PROPERTY(QString bodyError READ bodyError NOTIFY bodyErrorChanged)
    // True when the trimmed text is not empty.
    Q_PROPERTY(bool hasBody READ hasBody NOTIFY hasBodyChanged)
public:
    explicit AddMeaningDraft(QString initialMood = {}, QObject* parent = nullptr);

    [[nodiscard]] const QString& text() const { return m_text; }
    [[nodiscard]] const QString& selectedMood() const { return m_mood; }
    [[nodiscard]] bool diaryMode() const { return m_diaryMode; }
    [[nodiscard]] const QString& bodyError() const { return m_bodyError; }
    [[nodiscard]] bool hasBody() const { return m_hasBody; }
    // The text as it is stored: trimmed.
    [[nodiscard]] Q_INVOKABLE QString bodyToSave() const { return m_text.trimmed(); }

    // "" deselects; choosing the selected mood again changes nothing.
    Q_INVOKABLE void selectMood(const QString& key);
    // A mood read from the store; ignored when the user already chose one.
    Q_INVOKABLE void adoptLoadedMood(const QString& key);
    // Every edit of the field.
    Q_INVOKABLE void onBodyChanged(const QString& text);
    // Shows the length error under the field when there is one; true when acceptable.
    Q_INVOKABLE bool validateBody();

Q_SIGNALS:
    void textChanged();
    void selectedMoodChanged();
    void diaryModeChanged();
    void bodyErrorChanged();
    void hasBodyChanged();

private:
    QString m_text;
    QString m_mood;
    bool m_diaryMode = false;
    QString m_bodyError;
    bool m_hasBody = false;
};

} // namespace velmora
