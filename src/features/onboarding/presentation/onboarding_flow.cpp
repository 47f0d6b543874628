/*
 * Holds the page position of the introduction and carries out its finish. Buttons and keys change
 * the index and ask the pager to follow through pageRequested, while a swipe reports back through
 * onPageChanged(), which only records the index. Finishing runs as a coroutine: a replay just asks
 * to be closed, and a first run stores the flag through the provider and then reports success or
 * failure. The page texts come from one static table that pages() and precacheImages() read.
 */
#include "features/onboarding/presentation/onboarding_flow.h"

#include "core/context/app_context.h"
#include "core/navigation/onboarding_complete_provider.h"
#include "core/presentation/line_tails.h"
#include "core/utils/fire_and_forget.h"

#include <QCoreApplication>
#include <QQmlEngine>

namespace velmora {

namespace {
QString image(const char* name)
{
    return QStringLiteral("qrc:/Velmora/assets/onboarding/") + QString::fromUtf8(name);
}
} // namespace

const QList<OnboardingStoryPage>& onboardingStoryPages()
{
    // Built once on first use, so the returned reference stays valid. The position in the list is
    // the page index, and the ten entries cover 0 to 9; moving the entry without a picture means
    // changing kOnboardingModeIconsPage too. The trailing numbers are zoom, zoomAlignX and
    // zoomAlignY.
    static const QList<OnboardingStoryPage> pages{
        {image("onboarding_story_01_photo_source_2k.webp"), QStringLiteral("写真の中に、あなたの時間がある"),
            QStringLiteral("カメラロールに残る一枚一枚には、\nそのときの景色や気持ちが眠っています。")},
        {image("onboarding_story_02_select_photo_2k.webp"), QStringLiteral("一枚を選ぶ"),
            QStringLiteral("ふと目に留まった写真を、ひとつ。\nきっかけは、それだけで十分です。")},
        {image("onboarding_story_03_memory_details_2k.webp"), QStringLiteral("思い出を、もう少し鮮やかに"),
            QStringLiteral("いつ、どこで、誰といたのか。\n写真を見ながら、記憶の輪郭をたどります。")},
        {image("onboarding_story_04_add_words_2k.webp"), QStringLiteral("言葉を添える"),
            QStringLiteral("感じたことを、書きたいぶんだけ。\n短いひとことでも、写真の意味は深まります。")},
        {image("onboarding_story_05_digital_book_2k.webp"), QStringLiteral("記憶として綴じる"),
            QStringLiteral("写真と言葉が重なると、\n一枚の写真が、あなたの記憶になります。")},
        {image("onboarding_story_06_bookshelf_2k.webp"), QStringLiteral("本棚に積み重なる"),
            QStringLiteral("綴った記憶は本棚に並びます。\nいつでも開いて、あの時間に戻れます。")},
        {QString(), QStringLiteral("写真の選び方"),
            QStringLiteral("フォルダごと、または1枚ずつ。\n2つのやり方から、\n好きな方法で写真を選べます。")},
        {image("onboarding_skip.webp"), QStringLiteral("\"また今度\"ボタン"),
            QStringLiteral(
                "今はいいかな、と思ったら\"また今度\"。\nその写真が大切になるのは、\nもう少し先かもしれません。"),
            1.3, 0.8, -0.1},
        {image("onboarding_help.webp"), QStringLiteral("使い方の案内"),
            QStringLiteral("使い方に迷ったら、\n画面上の ? マークを押してください。\nいつでも説明を見れます。"), 1.25,
            0.1, 0.3},
        {image("onboarding_storage.webp"), QStringLiteral("データのこと、ひとつだけ"),
            QStringLiteral("綴った言葉はこの端末に保存されます。\n端末のバックアップ設定によっては\n"
                           "機種変更時に引き継がれることもありますが、\n確実ではありません。\n"
                           "大切な言葉は設定画面の\n「データをエクスポート」で控えを残せます。"),
            1.5, 0.1, 0.1},
    };
    return pages;
}

OnboardingFlow::OnboardingFlow(QObject* parent)
    : QObject(parent)
{
}

OnboardingFlow::OnboardingFlow(OnboardingCompleteProvider* provider, QObject* parent)
    : QObject(parent)
    , m_provider(provider)
{
}

// Looks up the services here and not in the constructor, because a QML-created object has no
// engine attached while it is being constructed. A provider given to the constructor is kept.
void OnboardingFlow::componentComplete()
{
    if (!m_provider) {
        if (const AppContext* services = AppContext::of(qmlEngine(this)))
            m_provider = services->onboarding();
    }
    // Developer switch for looking at one page: --onboarding-page N.
    const AppContext* context = AppContext::of(qmlEngine(this));
    const int start = context ? context->launchOptions().onboardingPage : 0;
    // A start of 3 opens index 3. 0 leaves the first page in place, and 11 or more is ignored
    // because the last index is 10.
    if (start > 0 && start < kOnboardingPageCount)
        setIndex(start);
}

void OnboardingFlow::setReplay(bool replay)
{
    if (replay == m_replay)
        return;
    m_replay = replay;
    Q_EMIT replayChanged();
}

QList<OnboardingPageValue> OnboardingFlow::pages()
{
    QList<OnboardingPageValue> out;
    const auto& story = onboardingStoryPages();
    for (int i = 0; i < kOnboardingPageCount; ++i) {
        OnboardingPageValue page;
        page.index = i;
        // The closing page has no entry in the story list, so this test must come before
        // story.at(i), which would be out of range for index 10.
        if (i == kOnboardingClosingPage) {
            page.kind = QStringLiteral("closing");
        } else {
            const OnboardingStoryPage& p = story.at(i);
            page.kind = i == kOnboardingModeIconsPage ? QStringLiteral("modes") : QStringLiteral("story");
            page.image = p.imageAssetPath;
            // No paragraph ends with one character on a line of its own.
            page.title = keepLineTailsTogether(p.title);
            page.body = keepLineTailsTogether(p.body);
            page.zoom = p.zoom;
            page.zoomAlignX = p.zoomAlignX;
            page.zoomAlignY = p.zoomAlignY;
        }
        out.append(page);
    }
    return out;
}

QStringList OnboardingFlow::precacheImages()
{
    QStringList images;
    for (const auto& page : onboardingStoryPages()) {
        // The mode-icons page has no picture and would otherwise add an empty path.
        if (!page.imageAssetPath.isEmpty())
            images << page.imageAssetPath;
    }
    return images;
}

void OnboardingFlow::setIndex(int index)
{
    if (index == m_index)
        return;
    m_index = index;
    Q_EMIT currentIndexChanged();
}

bool OnboardingFlow::nextPage()
{
    if (m_index >= kOnboardingClosingPage)
        return false;
    // The index is set before the pager is asked to move, so when the pager later reports the same
    // page, setIndex() finds nothing to change and no signal repeats.
    setIndex(m_index + 1);
    Q_EMIT pageRequested(m_index);
    return true;
}

bool OnboardingFlow::prevPage()
{
    if (m_index <= 0)
        return false;
    setIndex(m_index - 1);
    Q_EMIT pageRequested(m_index);
    return true;
}

// Does not emit pageRequested, as the pager is already on this page. Indexes outside 0 to 10 are
// dropped.
void OnboardingFlow::onPageChanged(int index)
{
    if (index < 0 || index >= kOnboardingPageCount)
        return;
    setIndex(index);
}

bool OnboardingFlow::handleKey(int key)
{
    switch (key) {
    case Qt::Key_Right:
    case Qt::Key_Space:
        nextPage();
        // The key counts as consumed even on the closing page, where nextPage() does nothing.
        return true;
    case Qt::Key_Left:
        prevPage();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The main button's key: "つぎへ", and "はじめる" on the closing page.
        if (onClosingPage())
            complete();
        else
            nextPage();
        return true;
    default:
        return false;
    }
}

bool OnboardingFlow::markImagesPrecached()
{
    if (m_imagesPrecached)
        return false;
    m_imagesPrecached = true;
    Q_EMIT imagesPrecachedChanged();
    return true;
}

void OnboardingFlow::setCompleting(bool on)
{
    if (on == m_completing)
        return;
    m_completing = on;
    Q_EMIT completingChanged();
}

void OnboardingFlow::complete()
{
    // The QPointer turns null when the flow is destroyed, so a task body that starts after that
    // ends without touching it.
    fireAndForget("onboarding completion", [self = QPointer(this)]() -> QCoro::Task<> {
        if (self)
            co_await self->completeAsync();
    });
}

QCoro::Task<bool> OnboardingFlow::markOnboardingComplete()
{
    // Without a provider nothing can be stored, which completeAsync() reports as a failed save.
    if (!m_provider)
        co_return false;
    try {
        auto task = m_provider->markOnboardingComplete();
        co_await task;
        co_return true;
    } catch (...) {
        // Any exception becomes false, so completeAsync() still gets to clear the completing state
        // and tell the user.
        co_return false;
    }
}

QCoro::Task<> OnboardingFlow::completeAsync()
{
    if (m_completing)
        co_return;
    // Set before the first suspension, so a second call made while the store is running returns at
    // the check above.
    setCompleting(true);
    // A replay writes nothing: it emits closeRequested and neither completed nor completionFailed.
    if (m_replay) {
        setCompleting(false);
        Q_EMIT closeRequested();
        co_return;
    }
    // Taken before the wait because this may be destroyed during it; no member may be used after
    // co_await until the pointer is checked.
    QPointer<OnboardingFlow> self(this);
    auto task = markOnboardingComplete();
    const bool stored = co_await task;
    // The router may have replaced the page (and this flow) meanwhile.
    if (!self)
        co_return;
    // Cleared before the result is signalled, so a handler may call complete() again, for instance
    // to retry after a failed save.
    setCompleting(false);
    if (stored)
        Q_EMIT completed();
    else
        Q_EMIT completionFailed(QString::fromUtf8(kOnboardingSaveFailedMessage));
}

} // namespace velmora
