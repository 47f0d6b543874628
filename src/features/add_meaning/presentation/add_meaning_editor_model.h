#pragma once

#include "core/photo/new_photo_data.h"
#include "features/add_meaning/application/add_meaning_save_notifiers.h"
#include "features/add_meaning/presentation/add_meaning_draft.h"
#include "features/add_meaning/presentation/add_meaning_result.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// One open meaning editor: its draft and its save. The save editor (append
// false) writes the first memory of `photo`; the append editor adds a meaning
// to the stored photo `photoId` and first adopts that photo's reaction mood.
// A save runs at most once at a time, however often it is asked for.
class AddMeaningEditorModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool append MEMBER m_append NOTIFY inputChanged)
    // Save editor: the photo, which may have no row yet.
    Q_PROPERTY(velmora::NewPhotoData photo MEMBER m_photo NOTIFY inputChanged)
    // A number as QML has it; no stored id comes near 2^53.
    Q_PROPERTY(double photoId READ photoId WRITE setPhotoId NOTIFY inputChanged)
    Q_PROPERTY(QString initialMood MEMBER m_initialMood NOTIFY inputChanged)
    Q_PROPERTY(velmora::AddMeaningDraft* draft READ draft CONSTANT)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
    // Taken from the app services unless set (tests set their own).
    Q_PROPERTY(
        velmora::AddMeaningSaveNotifier* saveNotifier READ saveNotifier WRITE setSaveNotifier NOTIFY savingChanged)
    Q_PROPERTY(velmora::AddMeaningAppendNotifier* appendNotifier READ appendNotifier WRITE setAppendNotifier NOTIFY
            savingChanged)
public:
    explicit AddMeaningEditorModel(QObject* parent = nullptr);
    ~AddMeaningEditorModel() override;

    [[nodiscard]] AddMeaningDraft* draft() const { return m_draft; }
    [[nodiscard]] double photoId() const { return double(m_photoId); }
    void setPhotoId(double id);
    [[nodiscard]] bool saving() const;
    [[nodiscard]] AddMeaningSaveNotifier* saveNotifier() const { return m_saveNotifier; }
    void setSaveNotifier(AddMeaningSaveNotifier* notifier);
    [[nodiscard]] AddMeaningAppendNotifier* appendNotifier() const { return m_appendNotifier; }
    void setAppendNotifier(AddMeaningAppendNotifier* notifier);

    // Validates, then saves unless a save of this kind is running: ends in
    // savedMemory(), savedMeaning() or saveFailed(), or does nothing.
    QCoro::Task<> save();
    // save() for QML, which does not wait for it.
    Q_INVOKABLE void requestSave();

    void classBegin() override {}
    void componentComplete() override;
    // For use without QML: applies the inputs as QML would on completion.
    void start() { componentComplete(); }

Q_SIGNALS:
    void inputChanged();
    void savingChanged();
    // A save really started (validation passed, none was running).
    void saveStarted();
    // The save editor stored the memory.
    void savedMemory();
    // The append editor stored the meaning.
    void savedMeaning(const velmora::AddMeaningResult& result);
    void saveFailed(const QString& message);

private:
    [[nodiscard]] AddMeaningSaveState* saveState() const;
    void takeNotifiersFromServices();
    void loadStoredMood();

    AddMeaningDraft* m_draft;
    bool m_append = false;
    NewPhotoData m_photo;
    qint64 m_photoId = 0;
    QString m_initialMood;
    bool m_started = false;
    // Between the start of save() and the end of its store call.
    bool m_inFlight = false;
    QPointer<AddMeaningSaveNotifier> m_saveNotifier;
    QPointer<AddMeaningAppendNotifier> m_appendNotifier;
};

} // namespace velmora
