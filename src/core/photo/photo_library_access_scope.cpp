/*
 * Reduces the library's access level to one flag, true for limited or denied access. The
 * constructor starts load(), which awaits the provider and hands its answer to setAccess(), where
 * the change signal is raised.
 */
#include "core/photo/photo_library_access_scope.h"

#include "core/platform/photo_library_service.h"

#include <QPointer>

namespace velmora {

QCoro::Task<std::optional<PhotoLibraryAccess>> photoLibraryAccessProvider()
{
    co_return std::nullopt;
}

QCoro::Task<> openPhotoSettings(PhotoLibraryService* library)
{
    if (library)
        co_await library->openSettings();
}

PhotoLibraryAccessScope::PhotoLibraryAccessScope(QObject* parent)
    : QObject(parent)
{
    load();
}

QCoro::Task<> PhotoLibraryAccessScope::load()
{
    // The scope may be destroyed while the provider is awaited; the guarded pointer is null then
    // and the answer is dropped.
    QPointer<PhotoLibraryAccessScope> self(this);
    const auto access = co_await photoLibraryAccessProvider();
    if (self)
        self->setAccess(access);
}

void PhotoLibraryAccessScope::setAccess(std::optional<PhotoLibraryAccess> access)
{
    // An empty optional equals neither level, so no answer counts as unrestricted.
    const bool restricted = access == PhotoLibraryAccess::Limited || access == PhotoLibraryAccess::Denied;
    if (restricted == m_restricted)
        return;
    m_restricted = restricted;
    emit restrictedChanged();
}

bool PhotoLibraryAccessScope::restrictedOf(const PhotoLibraryAccessScope* scope)
{
    return scope && scope->restricted();
}

} // namespace velmora
