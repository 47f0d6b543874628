#pragma once

#include "features/memory_detail/domain/monthly_detail.h"
#include "features/memory_detail/presentation/detail_page_value.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace velmora {

class AppDatabase;
class DetailLayoutPreference;
class LiveQueryBase;
template <class T> class LiveQuery;

// The pages of one open book, kept current from the store while it is open.
// Set `location` to a detail location; one row per page, each a detailPage.
// Pages that stay keep their rows when others come and go, so the view keeps
// its place.
class DetailBookModel : public QAbstractListModel, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // The detail location the book opened at.
    Q_PROPERTY(QString location READ location WRITE setLocation NOTIFY locationChanged)
    Q_PROPERTY(Status status READ status NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
    // "month", "customBook" or "moodBook".
    Q_PROPERTY(QString kind READ kindName NOTIFY changed)
    // 0 outside a custom book.
    Q_PROPERTY(qint64 bookId READ bookId NOTIFY changed)
    Q_PROPERTY(QString bookTitle READ bookTitle NOTIFY changed)
    // "本の題 ・ 気分", or "" when the book has neither.
    Q_PROPERTY(QString scopeLabel READ scopeLabel NOTIFY changed)
    // The narrow top bar's title.
    Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY changed)
    // The page to open at; set once, when the book is first read.
    Q_PROPERTY(int initialIndex READ initialIndex NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)
    // The meaning just written, drawn highlighted; 0 for none. A number to
    // QML, as every id there (exact below 2^53).
    Q_PROPERTY(double highlightedMeaningId READ highlightedMeaningIdNumber WRITE setHighlightedMeaningIdNumber NOTIFY
            highlightedMeaningIdChanged)
public:
    enum Status { Loading, Ready, NotFound, Failed };
    Q_ENUM(Status)
    enum Role { PageRole = Qt::UserRole + 1, PhotoIdRole };

    explicit DetailBookModel(QObject* parent = nullptr);
    // Starts at once (tests and C++ callers); the preference may be null.
    DetailBookModel(AppDatabase* database, DetailLayoutPreference* preference, QObject* parent = nullptr);
    ~DetailBookModel() override;

    void classBegin() override {}
    void componentComplete() override;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] QString location() const { return m_location; }
    void setLocation(const QString& location);
    [[nodiscard]] Status status() const { return m_status; }
    [[nodiscard]] QString errorMessage() const { return m_error; }
    [[nodiscard]] QString kindName() const;
    [[nodiscard]] DetailScopeKind scopeKind() const { return m_scope ? m_scope->kind : DetailScopeKind::Month; }
    [[nodiscard]] qint64 bookId() const;
    [[nodiscard]] QString bookTitle() const;
    [[nodiscard]] QString scopeLabel() const;
    [[nodiscard]] QString monthTitle() const;
    [[nodiscard]] int initialIndex() const { return m_initialIndex; }
    [[nodiscard]] int count() const { return int(m_pages.size()); }
    [[nodiscard]] qint64 highlightedMeaningId() const { return m_highlighted.value_or(0); }
    void setHighlightedMeaningId(qint64 meaningId);
    [[nodiscard]] double highlightedMeaningIdNumber() const { return double(highlightedMeaningId()); }
    void setHighlightedMeaningIdNumber(double meaningId) { setHighlightedMeaningId(qint64(meaningId)); }
    [[nodiscard]] const std::optional<MonthlyDetailData>& data() const { return m_data; }

    Q_INVOKABLE velmora::DetailPageValue pageAt(int index) const;
    // -1 when the photo has no page in this book.
    Q_INVOKABLE int indexOfPhoto(qint64 photoId) const;
    // The calendar month of a page's memory (for making it its month's cover).
    Q_INVOKABLE int yearOfPage(int index) const;
    Q_INVOKABLE int monthOfPage(int index) const;
    // Reads the book again from the start (after a load error).
    Q_INVOKABLE void retry();

Q_SIGNALS:
    void locationChanged();
    void changed();
    void highlightedMeaningIdChanged();
    // The pages were replaced by a new value of the store (after rows moved).
    void pagesUpdated();

private:
    void followPreference();
    void open();
    void close();
    void openMonth(MonthKey key);
    void onSourceFailed(const QString& message);
    void apply(std::optional<MonthlyDetailData> data);
    void syncRows(const QList<MemoryItem>& memories);
    [[nodiscard]] QString effectiveLayout(const MemoryPhoto& photo) const;
    [[nodiscard]] DetailPageValue valueAt(int index) const;
    void setStatus(Status status, const QString& error = {});

    AppDatabase* m_database = nullptr;
    QPointer<DetailLayoutPreference> m_preference;
    QString m_location;
    std::optional<DetailScope> m_scope;
    std::unique_ptr<DetailBookResolver> m_resolver;
    std::unique_ptr<LiveQuery<std::optional<MemoryItem>>> m_memory;
    std::unique_ptr<LiveQuery<QList<MemoryItem>>> m_memories;
    std::unique_ptr<LiveQuery<std::optional<CustomBook>>> m_book;
    std::optional<MonthKey> m_monthKey;
    std::optional<MonthlyDetailData> m_data;
    QList<MemoryItem> m_pages;
    std::optional<qint64> m_highlighted;
    Status m_status = Loading;
    QString m_error;
    int m_initialIndex = 0;
    bool m_started = false;
};

} // namespace velmora
