#pragma once

#include "core/database/app_database.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <functional>
#include <optional>

namespace velmora {

// The untyped half of LiveQuery: tracks which commits it has seen and runs the
// query again after a commit that touched one of its tables. A burst of
// commits gives one re-run: every run notes the last commit it saw, and
// announcements of commits it already saw are dropped.
class LiveQueryBase : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool loading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(QString error READ errorMessage NOTIFY stateChanged)
public:
    [[nodiscard]] bool isLoading() const { return !m_hasValue && m_error.isEmpty(); }
    [[nodiscard]] bool hasValue() const { return m_hasValue; }
    // Message of the last failed run; empty once a run succeeds again.
    [[nodiscard]] const QString& errorMessage() const { return m_error; }

signals:
    // A new value is in value(). Emitted after every successful run.
    void updated();
    void failed(const QString& message);
    void stateChanged();

protected:
    LiveQueryBase(AppDatabase& db, QSet<QString> tables, QObject* parent);
    // Runs the query once and ends with finishRun or failRun.
    virtual void runOnce() = 0;
    void finishRun(quint64 seenSequence);
    void failRun(const QString& message);

    AppDatabase& m_db;

private:
    void onTablesCommitted(const QSet<QString>& tables, quint64 sequence);
    void schedule();

    QSet<QString> m_tables;
    quint64 m_seen = 0;
    quint64 m_wanted = 0;
    bool m_running = false;
    bool m_scheduled = false;
    bool m_hasValue = false;
    QString m_error;
};

// A query that keeps itself current: it runs once when created and again after
// every committed write to a table it reads. Bind to it by reading value()
// whenever updated() is emitted, or with subscribe(). Owned by whoever asked
// for it (the DAOs' watch… operations hand out std::unique_ptr); destroying it
// stops it. No SQL runs on the GUI thread.
template <class T> class LiveQuery : public LiveQueryBase {
public:
    using Query = std::function<T(SqlConnection&)>;

    LiveQuery(AppDatabase& db, QSet<QString> tables, Query query, QObject* parent = nullptr)
        : LiveQueryBase(db, std::move(tables), parent)
        , m_query(std::move(query))
    {
    }

    // The latest value; empty until the first run finished.
    [[nodiscard]] const std::optional<T>& value() const { return m_value; }

    // Calls onValue(const T&) with every new value while context lives.
    template <class Fn> QMetaObject::Connection subscribe(QObject* context, Fn onValue)
    {
        return QObject::connect(this, &LiveQueryBase::updated, context,
            [this, onValue = std::move(onValue)]() mutable { onValue(*m_value); });
    }

protected:
    void runOnce() override { (void)run(); }

private:
    QCoro::Task<> run()
    {
        QPointer<LiveQueryBase> self(this);
        auto query = m_query;
        try {
            auto job = m_db.run([query](SqlConnection& connection) {
                return std::pair<T, quint64>(query(connection), connection.commitSequence());
            });
            auto [value, sequence] = co_await job;
            if (!self)
                co_return;
            m_value = std::move(value);
            finishRun(sequence);
        } catch (const std::exception& error) {
            if (self)
                failRun(QString::fromUtf8(error.what()));
        }
    }

    Query m_query;
    std::optional<T> m_value;
};

} // namespace velmora
