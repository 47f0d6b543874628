/*
 * Works out the geometry and the single ending of a help highlight, and steers the loop between
 * help sheet and highlight. The session clips the grown control rectangle to the window and lays
 * four panels around that hole; its ending leaves as a text through finished(). The flow takes
 * such a text in highlightFinished() and either opens the sheet again or ends. The two classes
 * hold no reference to each other, so their signals and calls must be connected from outside.
 */
#include "core/presentation/help_highlight_session.h"

#include <QtMath>
#include <algorithm>

namespace velmora {

QString helpResultName(HelpHighlightResult result)
{
    switch (result) {
    case HelpHighlightResult::notShown:
        return QStringLiteral("notShown");
    case HelpHighlightResult::dismissed:
        return QStringLiteral("dismissed");
    case HelpHighlightResult::actedOnTarget:
        return QStringLiteral("actedOnTarget");
    }
    return {};
}

void HelpHighlightSession::setTargetRect(const QRectF& controlRect)
{
    // A control at (100, 50) sized 40x20 becomes (94, 44) sized 52x32.
    const QRectF grown = controlRect.adjusted(-kInflate, -kInflate, kInflate, kInflate);
    if (grown == m_target)
        return;
    m_target = grown;
    Q_EMIT geometryChanged();
}

void HelpHighlightSession::setWindowSize(const QSizeF& size)
{
    if (size == m_window)
        return;
    m_window = size;
    Q_EMIT geometryChanged();
}

QRectF HelpHighlightSession::hole() const
{
    // Without overlap this is an empty rectangle at (0, 0): the bottom panel then fills the window
    // and a press anywhere dismisses.
    return m_target.intersected(QRectF(QPointF(0, 0), m_window));
}

QRectF HelpHighlightSession::topPanel() const
{
    return {0, 0, m_window.width(), hole().top()};
}

QRectF HelpHighlightSession::bottomPanel() const
{
    const QRectF h = hole();
    return {0, h.bottom(), m_window.width(), std::max<qreal>(0, m_window.height() - h.bottom())};
}

QRectF HelpHighlightSession::leftPanel() const
{
    const QRectF h = hole();
    // Only as tall as the hole, so the side panels do not overlap the top and bottom ones.
    return {0, h.top(), h.left(), h.height()};
}

QRectF HelpHighlightSession::rightPanel() const
{
    const QRectF h = hole();
    return {h.right(), h.top(), std::max<qreal>(0, m_window.width() - h.right()), h.height()};
}

void HelpHighlightSession::pressAt(qreal x, qreal y)
{
    finish(hole().contains(QPointF(x, y)) ? HelpHighlightResult::actedOnTarget : HelpHighlightResult::dismissed);
}

void HelpHighlightSession::dismissLater()
{
    QMetaObject::invokeMethod(this, &HelpHighlightSession::dismiss, Qt::QueuedConnection);
}

void HelpHighlightSession::finish(HelpHighlightResult result)
{
    if (m_ended)
        return;
    // Set before the signal, so a handler that ends the session again is ignored and ended()
    // already reads true.
    m_ended = true;
    Q_EMIT finished(helpResultName(result));
}

qreal HelpHighlightSession::ringOpacity(qreal t)
{
    // Each whole step of x is one pulse from 0.2 up to 1 and back. At 2.5 the curve is at its
    // peak, so holding 1 from there makes no jump.
    const qreal x = 3 * std::clamp<qreal>(t, 0, 1);
    if (x >= 2.5)
        return 1;
    return 0.2 + 0.8 * (1 - std::cos(2 * M_PI * x)) / 2;
}

qreal HelpHighlightSession::centredScrollOffset(
    qreal itemTopInContent, qreal itemHeight, qreal viewportHeight, qreal contentHeight)
{
    const qreal wanted = itemTopInContent + itemHeight / 2 - viewportHeight / 2;
    // The inner max keeps the upper bound from falling below 0 when the content is shorter than
    // the viewport; std::clamp requires ordered bounds.
    return std::clamp<qreal>(wanted, 0, std::max<qreal>(0, contentHeight - viewportHeight));
}

void FeatureHelpFlow::setScreenShown(bool shown)
{
    if (shown == m_screenShown)
        return;
    // Does not end a running flow by itself; sheetClosed() and highlightFinished() check the flag
    // at their next call.
    m_screenShown = shown;
    Q_EMIT screenShownChanged();
}

void FeatureHelpFlow::start()
{
    if (m_running)
        return;
    m_running = true;
    Q_EMIT runningChanged();
    Q_EMIT openSheet();
}

void FeatureHelpFlow::sheetClosed(const QString& target)
{
    if (!m_running)
        return;
    if (target.isEmpty() || !m_screenShown) {
        end();
        return;
    }
    Q_EMIT highlightRequested(target);
}

void FeatureHelpFlow::highlightFinished(const QString& result)
{
    if (!m_running)
        return;
    // Both dismissed and notShown fall through to the sheet while the screen is shown.
    if (!m_screenShown || result == helpResultName(HelpHighlightResult::actedOnTarget)) {
        end();
        return;
    }
    Q_EMIT openSheet();
}

void FeatureHelpFlow::end()
{
    // Cleared before finished(), so a handler may call start() again.
    m_running = false;
    Q_EMIT runningChanged();
    Q_EMIT finished();
}

} // namespace velmora
