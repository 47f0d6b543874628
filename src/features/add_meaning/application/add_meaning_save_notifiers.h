#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace velmora {

class AddMeaningRepository;

// The state of one kind of save, shared by every editor of that kind, and
// the repository those editors save through. Editors watch `loading` to
// refuse a second save while one runs; the editor that saves sets the state.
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

    void begin() { setStatus(Status::Loading); }
    void succeed() { setStatus(Status::Done); }
    void fail() { setStatus(Status::Failed); }

Q_SIGNALS:
    void statusChanged();

private:
    void setStatus(Status status);

    AddMeaningRepository& m_repository;
    Status m_status = Status::Idle;
};

// The first memory of a photo.
class AddMeaningSaveNotifier : public AddMeaningSaveState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Held by the app services")
public:
    using AddMeaningSaveState::AddMeaningSaveState;
};

// A further meaning of a stored photo.
class AddMeaningAppendNotifier : public AddMeaningSaveState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Held by the app services")
public:
    using AddMeaningSaveState::AddMeaningSaveState;
};

} // namespace velmora
