#pragma once

#include "core/photo/new_photo_data.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <exception>

namespace velmora {

class AddMeaningRepository;

// The state of one kind of save, shared by every editor of that kind.
// Editors watch `loading` to refuse a second save while one runs.
class AddMeaningSaveState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Held by the app services")
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY statusChanged)
public:
    enum class Status { Idle, Loading, Done, Failed };
    Q_ENUM(Status)

    explicit AddMeaningSaveState(AddMeaningRepository& repository, QObject* parent = nullptr)
        : QObject(parent)
        , m_repository(repository)
    {
    }
    [[nodiscard]] Status status() const { return m_status; }
    [[nodiscard]] bool loading() const { return m_status == Status::Loading; }
    [[nodiscard]] AddMeaningRepository& repository() const { return m_repository; }
    // The failure of the last call, when it failed.
    [[nodiscard]] std::exception_ptr error() const { return m_error; }

Q_SIGNALS:
    void statusChanged();

protected:
    void begin();
    void succeed();
    // Records the failure and raises it again for the caller.
    [[noreturn]] void fail(std::exception_ptr error);

    AddMeaningRepository& m_repository;

private:
    void setStatus(Status status);
    Status m_status = Status::Idle;
    std::exception_ptr m_error;
};

// Saves the first memory of a photo.
class AddMeaningSaveNotifier : public AddMeaningSaveState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Held by the app services")
public:
    using AddMeaningSaveState::AddMeaningSaveState;
    [[nodiscard]] QCoro::Task<> save(QString body, QString mood, NewPhotoData photo);
};

// Appends a meaning to a stored photo; answers the new meaning id.
class AddMeaningAppendNotifier : public AddMeaningSaveState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Held by the app services")
public:
    using AddMeaningSaveState::AddMeaningSaveState;
    [[nodiscard]] QCoro::Task<qint64> addToExisting(QString body, QString mood, qint64 photoId);
};

} // namespace velmora
