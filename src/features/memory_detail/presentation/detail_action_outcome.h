#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// How an action of the open book ended, and what to tell the reader. An
// empty message shows nothing (a cancelled picker, a quiet write).
struct DetailActionOutcome {
    Q_GADGET
    QML_VALUE_TYPE(detailActionOutcome)
    // The write reached the store.
    Q_PROPERTY(bool ok MEMBER ok)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(bool isError MEMBER isError)
    // The book has no page left and should close.
    Q_PROPERTY(bool closeBook MEMBER closeBook)
public:
    bool ok = false;
    QString message;
    bool isError = false;
    bool closeBook = false;

    // Nothing to show, whether or not it was done.
    [[nodiscard]] static DetailActionOutcome quiet(bool done)
    {
        DetailActionOutcome outcome;
        outcome.ok = done;
        return outcome;
    }
    [[nodiscard]] static DetailActionOutcome success(const QString& text)
    {
        DetailActionOutcome outcome;
        outcome.ok = true;
        outcome.message = text;
        return outcome;
    }
    [[nodiscard]] static DetailActionOutcome failure(const QString& text)
    {
        DetailActionOutcome outcome;
        outcome.message = text;
        outcome.isError = true;
        return outcome;
    }

    friend bool operator==(const DetailActionOutcome&, const DetailActionOutcome&) = default;
};

} // namespace velmora
