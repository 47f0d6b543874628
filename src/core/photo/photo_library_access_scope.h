#pragma once

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <optional>

class QQmlEngine;
class QJSEngine;

namespace velmora {

class PhotoLibraryService;

enum class PhotoLibraryAccess { Full, Limited, Denied };

// The library's access level as the app sees it; the desktop has no
// library to limit, so it completes with no value.
[[nodiscard]] QCoro::Task<std::optional<PhotoLibraryAccess>> photoLibraryAccessProvider();

// Asks the library to show its privacy settings for the app.
[[nodiscard]] QCoro::Task<> openPhotoSettings(PhotoLibraryService* library);

// Whether photo access is limited or denied; screens offer the privacy
// settings only then. False until the provider answers otherwise.
class PhotoLibraryAccessScope : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool restricted READ restricted NOTIFY restrictedChanged)
public:
    explicit PhotoLibraryAccessScope(QObject* parent = nullptr);

    [[nodiscard]] bool restricted() const { return m_restricted; }
    void setAccess(std::optional<PhotoLibraryAccess> access);
    // False without a scope.
    [[nodiscard]] static bool restrictedOf(const PhotoLibraryAccessScope* scope);

signals:
    void restrictedChanged();

private:
    QCoro::Task<> load();
    bool m_restricted = false;
};

} // namespace velmora
