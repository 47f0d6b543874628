#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// One year or month of the library with its photo counts.
struct PeriodCount {
    int value = 0;
    int total = 0;
    int remaining = 0;
    friend bool operator==(const PeriodCount&, const PeriodCount&) = default;
};

// The rows of the year or month screen: roles value, total and remaining.
// A new list keeps the rows that stay in their place (insert, remove and
// change, never a reset), so the screen does not jump while a scan goes on.
class PeriodListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Held by a period provider")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // The listed values in their order.
    Q_PROPERTY(QList<int> values READ values NOTIFY valuesChanged)
public:
    enum Role { ValueRole = Qt::UserRole + 1, TotalRole, RemainingRole };

    explicit PeriodListModel(QObject* parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] int count() const { return int(m_rows.size()); }
    [[nodiscard]] QList<int> values() const;
    [[nodiscard]] const QList<PeriodCount>& rows() const { return m_rows; }
    void assign(const QList<PeriodCount>& rows);

Q_SIGNALS:
    void countChanged();
    void valuesChanged();

private:
    QList<PeriodCount> m_rows;
};

} // namespace velmora
