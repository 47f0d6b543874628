#pragma once

#include "core/models/memory_item.h"
#include "features/home/presentation/home_preview_value.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

namespace velmora {

class AppDatabase;
template <class T> class LiveQuery;

// The newest meaning with its photo, kept current from the store, and the
// home layout that follows from it. Created by the home page; in QML it finds
// the database of the engine's app services.
class LatestMemoryPreviewProvider : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool hasError READ hasError NOTIFY changed)
    Q_PROPERTY(bool hasPreview READ hasPreview NOTIFY changed)
    // The default value without a preview.
    Q_PROPERTY(velmora::HomePreviewValue preview READ preview NOTIFY changed)
    // Wide layout: "skeleton" while loading, "split" with a preview, "centre" otherwise (also on error).
    Q_PROPERTY(QString wideLayout READ wideLayout NOTIFY changed)
public:
    explicit LatestMemoryPreviewProvider(QObject* parent = nullptr);
    // Starts watching at once (tests and C++ callers).
    explicit LatestMemoryPreviewProvider(AppDatabase* database, QObject* parent = nullptr);
    ~LatestMemoryPreviewProvider() override;

    void classBegin() override {}
    void componentComplete() override;

    [[nodiscard]] bool loading() const;
    [[nodiscard]] bool hasError() const { return m_hasError; }
    [[nodiscard]] bool hasPreview() const { return m_value.has_value(); }
    [[nodiscard]] const std::optional<LatestMemoryPreview>& value() const { return m_value; }
    [[nodiscard]] HomePreviewValue preview() const;
    [[nodiscard]] QString wideLayout() const;

    // "2024年03月05日": the local date of a meaning.
    [[nodiscard]] static QString dateText(const QDateTime& when);
    // The photo's width / height after rotation, 4:3 without a usable size.
    [[nodiscard]] static qreal previewAspectRatio(const MemoryPhoto& photo);

Q_SIGNALS:
    void changed();

private:
    void watch(AppDatabase* database);

    std::unique_ptr<LiveQuery<std::optional<LatestMemoryPreview>>> m_query;
    std::optional<LatestMemoryPreview> m_value;
    bool m_received = false;
    bool m_hasError = false;
};

} // namespace velmora
