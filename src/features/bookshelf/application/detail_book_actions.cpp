#include "features/bookshelf/application/detail_book_actions.h"

#include "core/context/app_context.h"
#include "core/database/app_database.h"
#include "core/database/daos/meaning_dao.h"
#include "core/database/daos/photo_dao.h"
#include "core/models/detail_layout.h"
#include "core/utils/app_error.h"
#include "core/utils/fire_and_forget.h"
#include "features/bookshelf/application/detail_layout_preference.h"

#include <QPointer>
#include <QQmlEngine>

namespace velmora {

namespace {
DetailLayout layoutOrThrow(const QString& name)
{
    const auto layout = detailLayoutFromName(name);
    if (!layout)
        throw ArgumentError(QStringLiteral("layout: \"album\" or \"letter\""));
    return *layout;
}

QString messageOf(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown failure");
    }
}
} // namespace

DetailBookActions::DetailBookActions(QObject* parent)
    : QObject(parent)
{
}

DetailBookActions::DetailBookActions(AppDatabase* database, DetailLayoutPreference* preference, QObject* parent)
    : QObject(parent)
    , m_database(database)
    , m_preference(preference)
{
}

void DetailBookActions::componentComplete()
{
    if (m_database)
        return;
    if (const AppContext* services = AppContext::of(qmlEngine(this))) {
        m_database = services->database();
        m_preference = services->shared<DetailLayoutPreference>();
    }
}

AppDatabase& DetailBookActions::store() const
{
    if (!m_database)
        throw StateError(QStringLiteral("no store"));
    return *m_database;
}

QCoro::Task<> DetailBookActions::rotatePhotoTask(qint64 photoId)
{
    auto job = store().photoDao().rotatePhotoClockwise(photoId);
    co_await job;
}

QCoro::Task<> DetailBookActions::setDetailLayoutTask(qint64 photoId, QString layout)
{
    const DetailLayout value = layoutOrThrow(layout);
    auto job = store().photoDao().setDetailLayout(photoId, value);
    co_await job;
}

QCoro::Task<> DetailBookActions::setCoverPhotoTask(qint64 photoId, int year, int month)
{
    if (month < 1 || month > 12)
        throw ArgumentError(QStringLiteral("month: 1 to 12"));
    auto job = store().meaningDao().upsertMonthlyCoverPreference(year, month, photoId);
    co_await job;
}

QCoro::Task<> DetailBookActions::setMeaningStickyColorTask(qint64 meaningId, quint32 argb)
{
    auto job = store().meaningDao().setMeaningStickyColor(meaningId, argb);
    co_await job;
}

QCoro::Task<> DetailBookActions::setDefaultLayoutTask(QString layout)
{
    const DetailLayout value = layoutOrThrow(layout);
    if (!m_preference)
        throw StateError(QStringLiteral("no layout preference"));
    auto job = m_preference->setDefaultLayout(value);
    co_await job;
}

int DetailBookActions::track(std::function<QCoro::Task<>()> work)
{
    const int request = ++m_nextRequest;
    fireAndForget("detail action", [self = QPointer(this), request, work = std::move(work)]() -> QCoro::Task<> {
        std::exception_ptr failure;
        try {
            auto job = work();
            co_await job;
        } catch (...) {
            failure = std::current_exception();
        }
        if (!self)
            co_return;
        if (failure)
            Q_EMIT self->failed(request, messageOf(failure));
        else
            Q_EMIT self->succeeded(request);
    });
    return request;
}

int DetailBookActions::rotatePhoto(qint64 photoId)
{
    return track([this, photoId] { return rotatePhotoTask(photoId); });
}

int DetailBookActions::setDetailLayout(qint64 photoId, const QString& layout)
{
    return track([this, photoId, layout] { return setDetailLayoutTask(photoId, layout); });
}

int DetailBookActions::setCoverPhoto(qint64 photoId, int year, int month)
{
    return track([this, photoId, year, month] { return setCoverPhotoTask(photoId, year, month); });
}

int DetailBookActions::setMeaningStickyColor(qint64 meaningId, double argb)
{
    if (!(argb >= 0 && argb <= double(0xFFFFFFFFu)))
        return track([]() -> QCoro::Task<> {
            throw ArgumentError(QStringLiteral("argb: a colour as 0xAARRGGBB"));
            co_return;
        });
    const auto value = quint32(argb);
    return track([this, meaningId, value] { return setMeaningStickyColorTask(meaningId, value); });
}

int DetailBookActions::setDefaultLayout(const QString& layout)
{
    return track([this, layout] { return setDefaultLayoutTask(layout); });
}

} // namespace velmora
