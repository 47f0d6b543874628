#pragma once

#include "core/navigation/quillo_route_args.h"
#include "features/quillo/domain/quillo_session.h"

#include <QCoroTask>
#include <QObject>

namespace velmora {

class AppDatabase;

// What a session's route gives before any folder scan: the passed photos of
// one month, or an empty value for every other route (answered one turn
// later, so it never arrives while the screen is being built). Each load
// replaces the one before it; a refresh that fails keeps the last value.
class QuilloSessionLoader : public QObject {
    Q_OBJECT
public:
    enum class Status { Loading, Failed, Ready };

    explicit QuilloSessionLoader(QObject* parent = nullptr);

    void setDatabase(AppDatabase* db) { m_db = db; }
    // Starts a new load; answers of earlier loads are dropped.
    void load(const QuilloRouteArgs& args);

    [[nodiscard]] Status status() const { return m_status; }
    [[nodiscard]] bool hasValue() const { return m_hasValue; }
    [[nodiscard]] const QuilloSessionState& value() const { return m_value; }

signals:
    // A load ended; valueArrived is true when it brought a new value.
    void settled(bool valueArrived);

private:
    QCoro::Task<> run(QuilloRouteArgs args, quint64 generation);

    AppDatabase* m_db = nullptr;
    Status m_status = Status::Loading;
    bool m_hasValue = false;
    QuilloSessionState m_value;
    quint64 m_generation = 0;
};

} // namespace velmora
