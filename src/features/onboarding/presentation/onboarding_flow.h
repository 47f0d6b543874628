#pragma once

#include "features/onboarding/presentation/onboarding_page_value.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace velmora {

class OnboardingCompleteProvider;

// One page of the introduction's story.
struct OnboardingStoryPage {
    QString imageAssetPath; // empty for the mode-icons page
    QString title;
    QString body;
    // Some pictures are shown enlarged around a point (alignment from -1 to 1).
    qreal zoom = 1;
    qreal zoomAlignX = 0;
    qreal zoomAlignY = 0;
};

// The eleven pages: 0..9 with a picture and texts, 10 the closing page.
[[nodiscard]] const QList<OnboardingStoryPage>& onboardingStoryPages();
inline constexpr int kOnboardingPageCount = 11;
inline constexpr int kOnboardingClosingPage = kOnboardingPageCount - 1;
inline constexpr int kOnboardingModeIconsPage = 6;
inline constexpr char kOnboardingSaveFailedMessage[] = "設定を保存できませんでした。もう一度お試しください。";

// Page state and finishing of the introduction, shared by its wide and narrow layouts.
class OnboardingFlow : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool replay READ replay WRITE setReplay NOTIFY replayChanged)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(int pageCount READ pageCount CONSTANT)
    Q_PROPERTY(int closingPage READ closingPage CONSTANT)
    Q_PROPERTY(bool onClosingPage READ onClosingPage NOTIFY currentIndexChanged)
    Q_PROPERTY(bool onFirstPage READ onFirstPage NOTIFY currentIndexChanged)
    Q_PROPERTY(bool completing READ completing NOTIFY completingChanged)
    Q_PROPERTY(bool imagesPrecached READ imagesPrecached NOTIFY imagesPrecachedChanged)
    Q_PROPERTY(QList<velmora::OnboardingPageValue> pages READ pages CONSTANT)
    // The pictures to load into the image cache once per flow.
    Q_PROPERTY(QStringList precacheImages READ precacheImages CONSTANT)
public:
    explicit OnboardingFlow(QObject* parent = nullptr);
    OnboardingFlow(OnboardingCompleteProvider* provider, QObject* parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;

    [[nodiscard]] bool replay() const { return m_replay; }
    void setReplay(bool replay);
    [[nodiscard]] int currentIndex() const { return m_index; }
    [[nodiscard]] int pageCount() const { return kOnboardingPageCount; }
    [[nodiscard]] int closingPage() const { return kOnboardingClosingPage; }
    [[nodiscard]] bool onClosingPage() const { return m_index == kOnboardingClosingPage; }
    [[nodiscard]] bool onFirstPage() const { return m_index == 0; }
    [[nodiscard]] bool completing() const { return m_completing; }
    [[nodiscard]] bool imagesPrecached() const { return m_imagesPrecached; }
    [[nodiscard]] static QList<OnboardingPageValue> pages();
    [[nodiscard]] static QStringList precacheImages();

    // Move to the neighbouring page; false when there is none.
    Q_INVOKABLE bool nextPage();
    Q_INVOKABLE bool prevPage();
    // The pager settled on a page (swipe).
    Q_INVOKABLE void onPageChanged(int index);
    // A key pressed on the wide layout (and not taken by a focused button);
    // answers whether the key is consumed.
    Q_INVOKABLE bool handleKey(int key);
    // Marks the pictures as loaded; answers true only the first time.
    Q_INVOKABLE bool markImagesPrecached();
    // Finishes the introduction (skip or start). A second call while one runs does nothing.
    Q_INVOKABLE void complete();
    // Stores the finished flag; false when the store failed. Never throws.
    [[nodiscard]] QCoro::Task<bool> markOnboardingComplete();
    // The whole of complete(), awaitable.
    [[nodiscard]] QCoro::Task<> completeAsync();

Q_SIGNALS:
    void replayChanged();
    void currentIndexChanged();
    void completingChanged();
    void imagesPrecachedChanged();
    // The pager should move to index (button or key).
    void pageRequested(int index);
    // Replay finished: go back to where the introduction was opened.
    void closeRequested();
    // The flag is stored; the router now leaves the introduction.
    void completed();
    void completionFailed(const QString& message);

private:
    void setIndex(int index);
    void setCompleting(bool on);

    QPointer<OnboardingCompleteProvider> m_provider;
    bool m_replay = false;
    int m_index = 0;
    bool m_completing = false;
    bool m_imagesPrecached = false;
};

} // namespace velmora
