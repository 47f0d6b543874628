#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace velmora {

class AccountDeletionService;
class AuthController;

// The account deletion section of the settings screen. Shown only while
// signed in; the confirmation is the screen's, the deletion and what is said
// after it are here.
class AccountDeletionSectionModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    /// True while signed in: the section takes no space otherwise.
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    /// True from the confirmed click until the deletion has answered.
    Q_PROPERTY(bool deleting READ deleting NOTIFY deletingChanged)
    /// Said in place of the section when the keychain could not be read at
    /// start: nobody can be signed in then. Empty otherwise.
public:
    explicit AccountDeletionSectionModel(QObject* parent = nullptr);
    AccountDeletionSectionModel(AuthController* auth, AccountDeletionService* deletion, QObject* parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;

    [[nodiscard]] bool shown() const;
    [[nodiscard]] bool deleting() const { return m_deleting; }

    // After the user confirmed: deletes the account unless the section has
    // gone or a deletion is running.
    Q_INVOKABLE void deleteAccount();

Q_SIGNALS:
    void shownChanged();
    void deletingChanged();
    void notify(const QString& message, bool isError);

private:
    void attach(AuthController* auth, AccountDeletionService* deletion);
    void setDeleting(bool deleting);

    QPointer<AuthController> m_auth;
    AccountDeletionService* m_deletion = nullptr;
    bool m_deleting = false;
};

} // namespace velmora
