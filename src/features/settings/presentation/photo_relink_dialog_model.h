#pragma once

#include "core/relink/relink_outcome.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace velmora {

class PhotoRelinkService;
class RelinkPreparationTask;

// The folder relink dialog: searches the chosen folder for the lost photos,
// shows what it can reconnect and applies it on request. Closing it in any
// stage but applying cancels the search; nothing is written before apply().
class PhotoRelinkDialogModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(Stage stage READ stage NOTIFY changed)
    /// The body of the preview, done and failed stages.
    Q_PROPERTY(QString message READ message NOTIFY changed)
    /// In preview, with at least one photo to reconnect.
    Q_PROPERTY(bool canApply READ canApply NOTIFY changed)
    /// False only while applying.
    Q_PROPERTY(bool closable READ closable NOTIFY changed)
    Q_PROPERTY(bool closed READ closed NOTIFY changed)
public:
    enum Stage { Scanning, Preview, Applying, Done, Failed };
    Q_ENUM(Stage)

    explicit PhotoRelinkDialogModel(QObject* parent = nullptr);
    explicit PhotoRelinkDialogModel(PhotoRelinkService* service, QObject* parent = nullptr);
    ~PhotoRelinkDialogModel() override;

    void classBegin() override {}
    void componentComplete() override;

    [[nodiscard]] Stage stage() const { return m_stage; }
    [[nodiscard]] QString message() const { return m_message; }
    [[nodiscard]] bool canApply() const { return m_stage == Preview && !m_outcome.plan.matches.isEmpty(); }
    [[nodiscard]] bool closable() const { return m_stage != Applying; }
    [[nodiscard]] bool closed() const { return m_closed; }

    // Starts the search once; a second call does nothing.
    Q_INVOKABLE void start(const QString& folder);
    Q_INVOKABLE void apply();
    // "やめる" and every other way of closing; ignored while applying.
    Q_INVOKABLE void close();

Q_SIGNALS:
    void changed();
    // The dialog should go away (after close()).
    void closeRequested();

private:
    void setStage(Stage stage, QString message = {});
    void showOutcome(const RelinkOutcome& outcome);

    QPointer<PhotoRelinkService> m_service;
    RelinkPreparationTask* m_task;
    Stage m_stage = Scanning;
    QString m_message;
    RelinkOutcome m_outcome;
    bool m_closed = false;
    bool m_started = false;
};

} // namespace velmora
