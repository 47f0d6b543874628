/*
 * Both ways of closing the question end in settle(), which emits settled only the first time, as
 * m_open never turns true again.
 */
#include "features/quillo/application/quillo_subfolder_question.h"

namespace velmora {

void QuilloSubfolderQuestion::answer(Scope scope)
{
    settle(scope == Scope::IncludeSubfolders);
}

void QuilloSubfolderQuestion::dismiss()
{
    settle(std::nullopt);
}

void QuilloSubfolderQuestion::settle(std::optional<bool> recursive)
{
    if (!m_open)
        return;
    m_open = false;
    emit settled(recursive);
}

} // namespace velmora
