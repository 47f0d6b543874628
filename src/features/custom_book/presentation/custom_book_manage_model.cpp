/*
 * Renames or deletes one book for a dialog. Both constructors lead to start(): the one with a
 * database calls it directly, while a model made in QML waits for componentComplete(), when its
 * properties are set. start() creates the actions without which confirm() does nothing. confirm()
 * then runs the chosen task in the background and reports back through the model's signals.
 */
#include "features/custom_book/presentation/custom_book_manage_model.h"

#include "core/context/app_context.h"
#include "core/reading/book_title.h"
#include "core/reading/custom_book_actions.h"
#include "core/utils/fire_and_forget.h"

#include <QPointer>
#include <QQmlEngine>

namespace velmora {

CustomBookManageModel::CustomBookManageModel(QObject* parent)
    : QObject(parent)
{
    // canConfirm depends on the text but notifies through stateChanged, so a text change has to
    // raise that signal too, or bindings to it would go stale.
    connect(this, &CustomBookManageModel::textChanged, this, &CustomBookManageModel::stateChanged);
}

CustomBookManageModel::CustomBookManageModel(
    AppDatabase* database, qint64 bookId, const QString& title, Mode mode, QObject* parent)
    : CustomBookManageModel(parent)
{
    m_bookId = bookId;
    m_title = title;
    m_mode = mode;
    start(database);
}

CustomBookManageModel::~CustomBookManageModel() = default;

void CustomBookManageModel::componentComplete()
{
    if (m_started)
        return;
    const AppContext* services = AppContext::of(qmlEngine(this));
    start(services ? services->database() : nullptr);
}

void CustomBookManageModel::start(AppDatabase* database)
{
    m_started = true;
    m_actions = std::make_unique<CustomBookActions>(database);
    if (!m_textSet)
        setText(m_title);
}

void CustomBookManageModel::setText(const QString& text)
{
    // Marked before the comparison, so that even an empty text set from QML counts as a choice and
    // start() does not replace it with the title.
    m_textSet = true;
    if (text == m_text)
        return;
    m_text = text;
    Q_EMIT textChanged();
}

bool CustomBookManageModel::canConfirm() const
{
    if (m_saving)
        return false;
    return m_mode == Delete || normalizeBookTitle(m_text).has_value();
}

QString CustomBookManageModel::failureText()
{
    return QStringLiteral("本の変更を保存できませんでした。もう一度お試しください。");
}

void CustomBookManageModel::confirm()
{
    if (!canConfirm() || !m_actions)
        return;
    // From here canConfirm() is false, which stops a second confirm() until the task has ended.
    m_saving = true;
    Q_EMIT stateChanged();
    auto job = m_mode == Rename ? m_actions->renameBookTask(m_bookId, m_text) : m_actions->deleteBookTask(m_bookId);
    fireAndForget("manage book",
        [self = QPointer(this), job = std::make_shared<QCoro::Task<>>(std::move(job))]() -> QCoro::Task<> {
            bool ok = true;
            try {
                co_await std::move(*job);
            } catch (const std::exception& e) {
                qWarning("book change failed: %s", e.what());
                ok = false;
            } catch (...) {
                ok = false;
            }
            // The model may be destroyed while the task runs, so the pointer is checked before any
            // member is touched.
            if (!self)
                co_return;
            self->m_saving = false;
            self->m_failed = !ok;
            Q_EMIT self->stateChanged();
            if (ok)
                Q_EMIT self->done();
        });
}

} // namespace velmora
