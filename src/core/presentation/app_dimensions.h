/*
 * Offers QML one table of sizes that fits the window width, plus a capped text scale. The width
 * setter picks one of two constant sets, and the size properties read through a single pointer to
 * it, so they change together under one signal. Width and text scale have signals of their own,
 * because they can change while the set stays the same. The sizes are handed out without the text
 * scale; whoever draws text has to apply it.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// One set of sizes in logical pixels.
struct AppDimensionSet {
    // Both tables fill these fields by position. As every field is a qreal, one inserted in the
    // middle shifts all later values without a compile error, so change the order here and in both
    // tables together.
    qreal headlineSize, subheadlineSize, buttonTextSize, captionTextSize, cardTitleSize, cardCaptionSize,
        memoryTextSize, keyHintTextSize, letterTextSize, shelfCaptionSize;
    // The order is left, top, right, bottom: the desktop set's 40, 32, 40, 24 puts 32 at the top
    // and 24 at the bottom.
    qreal pagePaddingLeft, pagePaddingTop, pagePaddingRight, pagePaddingBottom;
    // The third row of each table belongs here, so menuButtonMinHeight is 140 on the desktop and
    // 100 in the compact set.
    qreal sectionGap, cardPadding, buttonGap, menuButtonMinHeight, menuButtonTopPadding, shelfIconSize,
        menuButtonImageSize, cornerRadius, contentMaxWidth, appBarHeight, appBarTitleSize, appBarActionGap,
        appBarIconSize, appBarLeadingWidth;

    // Only declared here, since the type is still incomplete at this point. The addresses of these
    // two objects also serve as the identity of a set, so pass them by reference and do not copy
    // them.
    static const AppDimensionSet desktop;
    static const AppDimensionSet compact;
    [[nodiscard]] static const AppDimensionSet& forWindowWidth(qreal width);
};

// Upper limit of the text scale; 1.3 is the 130 % that setSystemTextScale allows.
inline constexpr qreal kMaxTextScale = 1.3;
// Only the top is limited: 1.5 becomes 1.3, while 0.85 and 1.0 pass unchanged.
[[nodiscard]] inline qreal clampTextScale(qreal systemScale)
{
    return systemScale > kMaxTextScale ? kMaxTextScale : systemScale;
}

// The size set of the current window, installed by the app root.
class AppDimensions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qreal windowWidth READ windowWidth WRITE setWindowWidth NOTIFY windowWidthChanged)
    Q_PROPERTY(bool desktop READ desktop NOTIFY changed)
    Q_PROPERTY(qreal textScale READ textScale NOTIFY textScaleChanged)
    Q_PROPERTY(qreal headlineSize READ headlineSize NOTIFY changed)
    Q_PROPERTY(qreal subheadlineSize READ subheadlineSize NOTIFY changed)
    Q_PROPERTY(qreal buttonTextSize READ buttonTextSize NOTIFY changed)
    Q_PROPERTY(qreal captionTextSize READ captionTextSize NOTIFY changed)
    Q_PROPERTY(qreal cardTitleSize READ cardTitleSize NOTIFY changed)
    Q_PROPERTY(qreal cardCaptionSize READ cardCaptionSize NOTIFY changed)
    Q_PROPERTY(qreal memoryTextSize READ memoryTextSize NOTIFY changed)
    Q_PROPERTY(qreal keyHintTextSize READ keyHintTextSize NOTIFY changed)
    Q_PROPERTY(qreal letterTextSize READ letterTextSize NOTIFY changed)
    Q_PROPERTY(qreal shelfCaptionSize READ shelfCaptionSize NOTIFY changed)
    Q_PROPERTY(qreal pagePaddingLeft READ pagePaddingLeft NOTIFY changed)
    Q_PROPERTY(qreal pagePaddingTop READ pagePaddingTop NOTIFY changed)
    Q_PROPERTY(qreal pagePaddingRight READ pagePaddingRight NOTIFY changed)
    Q_PROPERTY(qreal pagePaddingBottom READ pagePaddingBottom NOTIFY changed)
    Q_PROPERTY(qreal sectionGap READ sectionGap NOTIFY changed)
    Q_PROPERTY(qreal cardPadding READ cardPadding NOTIFY changed)
    Q_PROPERTY(qreal buttonGap READ buttonGap NOTIFY changed)
    Q_PROPERTY(qreal menuButtonMinHeight READ menuButtonMinHeight NOTIFY changed)
    Q_PROPERTY(qreal menuButtonTopPadding READ menuButtonTopPadding NOTIFY changed)
    Q_PROPERTY(qreal shelfIconSize READ shelfIconSize NOTIFY changed)
    Q_PROPERTY(qreal menuButtonImageSize READ menuButtonImageSize NOTIFY changed)
    Q_PROPERTY(qreal cornerRadius READ cornerRadius NOTIFY changed)
    Q_PROPERTY(qreal contentMaxWidth READ contentMaxWidth NOTIFY changed)
    Q_PROPERTY(qreal appBarHeight READ appBarHeight NOTIFY changed)
    Q_PROPERTY(qreal appBarTitleSize READ appBarTitleSize NOTIFY changed)
    Q_PROPERTY(qreal appBarActionGap READ appBarActionGap NOTIFY changed)
    Q_PROPERTY(qreal appBarIconSize READ appBarIconSize NOTIFY changed)
    Q_PROPERTY(qreal appBarLeadingWidth READ appBarLeadingWidth NOTIFY changed)
public:
    explicit AppDimensions(QObject* parent = nullptr);

    [[nodiscard]] qreal windowWidth() const { return m_windowWidth; }
    // Emits windowWidthChanged for each new width, and changed only when that width selects the
    // other set.
    void setWindowWidth(qreal width);
    // Compares addresses, not values, so it would stay correct even if both sets held equal
    // numbers.
    [[nodiscard]] bool desktop() const { return m_set == &AppDimensionSet::desktop; }
    [[nodiscard]] qreal textScale() const { return m_textScale; }
    // The system's preference; what is used is clamped to 130 %.
    Q_INVOKABLE void setSystemTextScale(qreal scale);

    // The size getters read through m_set on each call and keep no copy. A new size needs a field,
    // a value in both tables, a getter and a property notified by changed.
    [[nodiscard]] qreal headlineSize() const { return m_set->headlineSize; }
    [[nodiscard]] qreal subheadlineSize() const { return m_set->subheadlineSize; }
    [[nodiscard]] qreal buttonTextSize() const { return m_set->buttonTextSize; }
    [[nodiscard]] qreal captionTextSize() const { return m_set->captionTextSize; }
    [[nodiscard]] qreal cardTitleSize() const { return m_set->cardTitleSize; }
    [[nodiscard]] qreal cardCaptionSize() const { return m_set->cardCaptionSize; }
    [[nodiscard]] qreal memoryTextSize() const { return m_set->memoryTextSize; }
    [[nodiscard]] qreal keyHintTextSize() const { return m_set->keyHintTextSize; }
    [[nodiscard]] qreal letterTextSize() const { return m_set->letterTextSize; }
    [[nodiscard]] qreal shelfCaptionSize() const { return m_set->shelfCaptionSize; }
    [[nodiscard]] qreal pagePaddingLeft() const { return m_set->pagePaddingLeft; }
    [[nodiscard]] qreal pagePaddingTop() const { return m_set->pagePaddingTop; }
    [[nodiscard]] qreal pagePaddingRight() const { return m_set->pagePaddingRight; }
    [[nodiscard]] qreal pagePaddingBottom() const { return m_set->pagePaddingBottom; }
    [[nodiscard]] qreal sectionGap() const { return m_set->sectionGap; }
    [[nodiscard]] qreal cardPadding() const { return m_set->cardPadding; }
    [[nodiscard]] qreal buttonGap() const { return m_set->buttonGap; }
    [[nodiscard]] qreal menuButtonMinHeight() const { return m_set->menuButtonMinHeight; }
    [[nodiscard]] qreal menuButtonTopPadding() const { return m_set->menuButtonTopPadding; }
    [[nodiscard]] qreal shelfIconSize() const { return m_set->shelfIconSize; }
    [[nodiscard]] qreal menuButtonImageSize() const { return m_set->menuButtonImageSize; }
    [[nodiscard]] qreal cornerRadius() const { return m_set->cornerRadius; }
    [[nodiscard]] qreal contentMaxWidth() const { return m_set->contentMaxWidth; }
    [[nodiscard]] qreal appBarHeight() const { return m_set->appBarHeight; }
    [[nodiscard]] qreal appBarTitleSize() const { return m_set->appBarTitleSize; }
    [[nodiscard]] qreal appBarActionGap() const { return m_set->appBarActionGap; }
    [[nodiscard]] qreal appBarIconSize() const { return m_set->appBarIconSize; }
    [[nodiscard]] qreal appBarLeadingWidth() const { return m_set->appBarLeadingWidth; }

Q_SIGNALS:
    // Only emitted when the set itself changes (desktop to compact or back).
    void changed();
    // Compares the clamped scale, so moves above the limit stay silent.
    void textScaleChanged();
    // Also emitted for a width that stays within the same set.
    void windowWidthChanged();

private:
    // Start value until the real width is set. A first call with exactly 1200 returns early and
    // leaves m_set as it is, so this width and the set below must belong together.
    qreal m_windowWidth = 1200;
    // Never null, which is why the getters do not check it; it points to one of the two static
    // sets and owns nothing.
    const AppDimensionSet* m_set = &AppDimensionSet::desktop;
    // Holds the clamped value, not the one the system reported.
    qreal m_textScale = 1.0;
};

} // namespace velmora
