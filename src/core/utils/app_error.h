#pragma once

#include <QString>
#include <exception>

namespace velmora {

// Base of the errors the app raises with a user- or developer-facing message.
class AppError : public std::exception {
public:
    explicit AppError(QString message)
        : m_message(std::move(message))
        , m_utf8(m_message.toUtf8())
    {
    }
    [[nodiscard]] const QString& message() const noexcept { return m_message; }
    [[nodiscard]] const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// An operation was asked in a state where it cannot run.
class StateError : public AppError {
public:
    using AppError::AppError;
};

// An argument was out of range or malformed.
class ArgumentError : public AppError {
public:
    using AppError::AppError;
};

} // namespace velmora
