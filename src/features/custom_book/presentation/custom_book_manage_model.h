#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace velmora {

class AppDatabase;
class CustomBookActions;

// The manage dialog of one book: renaming it or unbinding it. Confirming
// sets saving; success emits done(), failure clears saving and sets failed
// so the dialog can show its error line and the user can try again.
class CustomBookManageModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(qint64 bookId MEMBER m_bookId NOTIFY inputChanged)
    // The current title (also the field's first text in rename mode).
    Q_PROPERTY(QString title MEMBER m_title NOTIFY inputChanged)
    Q_PROPERTY(Mode mode MEMBER m_mode NOTIFY inputChanged)
    // What the rename field holds.
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY stateChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY stateChanged)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY stateChanged)
    Q_PROPERTY(QString failureText READ failureText CONSTANT)
public:
    enum Mode { Rename, Delete };
    Q_ENUM(Mode)

    explicit CustomBookManageModel(QObject* parent = nullptr);
    // Starts at once (tests and C++ callers).
    CustomBookManageModel(
        AppDatabase* database, qint64 bookId, const QString& title, Mode mode, QObject* parent = nullptr);
    ~CustomBookManageModel() override;

    void classBegin() override {}
    void componentComplete() override;

    [[nodiscard]] QString text() const { return m_text; }
    void setText(const QString& text);
    [[nodiscard]] bool saving() const { return m_saving; }
    [[nodiscard]] bool failed() const { return m_failed; }
    [[nodiscard]] bool canConfirm() const;
    [[nodiscard]] static QString failureText();

    // Runs the rename or unbinding unless saving or not allowed.
    Q_INVOKABLE void confirm();

Q_SIGNALS:
    void inputChanged();
    void textChanged();
    void stateChanged();
    void done();

private:
    void start(AppDatabase* database);

    std::unique_ptr<CustomBookActions> m_actions;
    qint64 m_bookId = 0;
    QString m_title;
    Mode m_mode = Rename;
    QString m_text;
    bool m_textSet = false;
    bool m_saving = false;
    bool m_failed = false;
    bool m_started = false;
};

} // namespace velmora
