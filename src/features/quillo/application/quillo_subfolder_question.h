#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace velmora {

// Whether a folder's subfolders are read too. Each start of a folder session
// asks its own question, so an answer to one that a later start replaced
// goes nowhere; a question takes one answer.
class QuilloSubfolderQuestion : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Asked by a writing session")
public:
    enum class Scope { ThisFolderOnly, IncludeSubfolders };
    Q_ENUM(Scope)

    using QObject::QObject;

    [[nodiscard]] bool open() const { return m_open; }
    Q_INVOKABLE void answer(velmora::QuilloSubfolderQuestion::Scope scope);
    // The dialog was closed without an answer.
    Q_INVOKABLE void dismiss();

Q_SIGNALS:
    // recursive is empty when the question was dismissed.
    void settled(std::optional<bool> recursive);

private:
    void settle(std::optional<bool> recursive);

    bool m_open = true;
};

} // namespace velmora
