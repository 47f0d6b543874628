#pragma once

#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace velmora {

class AppDatabase;
class LiveQueryBase;

// When each month was last opened, kept current from the store ("YYYY-MM" keys).
class PeriodLastOpenedProvider : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // The year whose bookmark QML reads.
    Q_PROPERTY(int year READ year WRITE setYear NOTIFY changed)
    // The month (1–12) of that year opened last; 0 when none was.
    Q_PROPERTY(int lastOpenedMonth READ lastOpenedMonth NOTIFY changed)
public:
    explicit PeriodLastOpenedProvider(QObject* parent = nullptr);
    ~PeriodLastOpenedProvider() override;

    void setDatabase(AppDatabase* db);
    [[nodiscard]] const QMap<QString, QDateTime>& lastOpened() const { return m_lastOpened; }
    [[nodiscard]] int year() const { return m_year; }
    void setYear(int year);
    [[nodiscard]] int lastOpenedMonth() const { return lastOpenedMonthInYear(m_year); }
    // The month (1–12) of the year opened last; 0 when none was.
    [[nodiscard]] int lastOpenedMonthInYear(int year) const;
    // Records the visit; the map follows through the store.
    Q_INVOKABLE void markMonthVisited(int year, int month);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void changed();

private:
    AppDatabase* m_db = nullptr;
    std::unique_ptr<LiveQueryBase> m_query;
    QMap<QString, QDateTime> m_lastOpened;
    int m_year = 0;
};

} // namespace velmora
