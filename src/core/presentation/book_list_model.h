#pragma once

#include <QAbstractListModel>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace velmora {

class AppDatabase;
class LiveQueryBase;

// What the three book lists share: a list model kept current from the store,
// with loading and error states. The memory read's error wins over the other
// source's, and an error wins over loading. Every new value of a source
// rebuilds the books once and emits changed() once.
class BookListModel : public QAbstractListModel, public QQmlParserStatus {
    Q_OBJECT
    QML_ANONYMOUS
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool hasError READ hasError NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)
    // Grows with every rebuild: bindings that read books through functions depend on it.
    Q_PROPERTY(int revision READ rebuildCount NOTIFY changed)
public:
    ~BookListModel() override;

    void classBegin() override {}
    // In QML the store comes from the engine's app services.
    void componentComplete() override;

    [[nodiscard]] bool loading() const;
    [[nodiscard]] bool hasError() const { return !errorMessage().isEmpty(); }
    [[nodiscard]] QString errorMessage() const;
    [[nodiscard]] int count() const { return rowCount(); }
    // How many times the books were rebuilt (one per source value).
    [[nodiscard]] int rebuildCount() const { return m_rebuilds; }

    // Starts reading from the store again (after a load error).
    Q_INVOKABLE void retry();

Q_SIGNALS:
    void changed();

protected:
    explicit BookListModel(QObject* parent);
    // Starts at once (tests and C++ callers).
    void start(AppDatabase* database);

    // Creates the queries; the first is the memory read, the second optional.
    virtual void openSources(AppDatabase& database) = 0;
    virtual void closeSources() = 0;
    // Builds the books from the sources' values; only called when neither
    // source is loading nor failed.
    virtual void rebuild() = 0;
    // Books dropped: loading or error.
    virtual void clearBooks() = 0;

    // Call from openSources for each query.
    void follow(LiveQueryBase* memorySource, LiveQueryBase* otherSource);

private:
    void refresh();

    AppDatabase* m_database = nullptr;
    LiveQueryBase* m_memorySource = nullptr;
    LiveQueryBase* m_otherSource = nullptr;
    QString m_missingStore;
    int m_rebuilds = 0;
};

} // namespace velmora
