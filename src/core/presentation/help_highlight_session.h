#pragma once

#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

namespace velmora {

enum class HelpHighlightResult { notShown, dismissed, actedOnTarget };
[[nodiscard]] QString helpResultName(HelpHighlightResult result);

// One shown highlight: the hole around the control, the four panels that
// dismiss it, and how it ends. Rectangles are in window coordinates.
class HelpHighlightSession : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QRectF targetRect READ targetRect WRITE setTargetRect NOTIFY geometryChanged)
    Q_PROPERTY(QSizeF windowSize READ windowSize WRITE setWindowSize NOTIFY geometryChanged)
    Q_PROPERTY(QRectF hole READ hole NOTIFY geometryChanged)
    Q_PROPERTY(QRectF topPanel READ topPanel NOTIFY geometryChanged)
    Q_PROPERTY(QRectF bottomPanel READ bottomPanel NOTIFY geometryChanged)
    Q_PROPERTY(QRectF leftPanel READ leftPanel NOTIFY geometryChanged)
    Q_PROPERTY(QRectF rightPanel READ rightPanel NOTIFY geometryChanged)
    Q_PROPERTY(bool ended READ ended NOTIFY finished)
public:
    static constexpr qreal kInflate = 6;
    static constexpr int kRingRunMs = 1860;

    using QObject::QObject;

    [[nodiscard]] QRectF targetRect() const { return m_target; }
    // The control's rectangle; stored grown by 6 on every side.
    void setTargetRect(const QRectF& controlRect);
    [[nodiscard]] QSizeF windowSize() const { return m_window; }
    void setWindowSize(const QSizeF& size);

    [[nodiscard]] QRectF hole() const;
    [[nodiscard]] QRectF topPanel() const;
    [[nodiscard]] QRectF bottomPanel() const;
    [[nodiscard]] QRectF leftPanel() const;
    [[nodiscard]] QRectF rightPanel() const;
    [[nodiscard]] bool ended() const { return m_ended; }

    // A press on the hole acts on the control; elsewhere it dismisses.
    Q_INVOKABLE void pressAt(qreal x, qreal y);
    Q_INVOKABLE void dismiss() { finish(HelpHighlightResult::dismissed); }
    // dismiss() once the event loop turns; dropped if this goes first.
    Q_INVOKABLE void dismissLater();
    Q_INVOKABLE void actOnTarget() { finish(HelpHighlightResult::actedOnTarget); }
    void finish(HelpHighlightResult result);

    // Opacity of the ring at t in [0, 1] of its 1,860 ms run: pulses two and
    // a half times, then stays lit.
    Q_INVOKABLE static qreal ringOpacity(qreal t);
    // Where a scroll view should go so that the control is centred, clamped to the content.
    Q_INVOKABLE static qreal centredScrollOffset(
        qreal itemTopInContent, qreal itemHeight, qreal viewportHeight, qreal contentHeight);

Q_SIGNALS:
    void geometryChanged();
    void finished(const QString& result);

private:
    QRectF m_target;
    QSizeF m_window;
    bool m_ended = false;
};

// The repeated help flow: sheet, highlight, sheet again, until the sheet
// is closed, the screen goes, or the user acted on the highlighted control.
class FeatureHelpFlow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool screenShown READ screenShown WRITE setScreenShown NOTIFY screenShownChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
public:
    using QObject::QObject;

    [[nodiscard]] bool screenShown() const { return m_screenShown; }
    void setScreenShown(bool shown);
    [[nodiscard]] bool running() const { return m_running; }

    Q_INVOKABLE void start();
    // The sheet closed with a target name, or "" when it was dismissed.
    Q_INVOKABLE void sheetClosed(const QString& target);
    Q_INVOKABLE void highlightFinished(const QString& result);

Q_SIGNALS:
    void openSheet();
    void highlightRequested(const QString& target);
    void finished();
    void screenShownChanged();
    void runningChanged();

private:
    void end();
    bool m_screenShown = true;
    bool m_running = false;
};

} // namespace velmora
