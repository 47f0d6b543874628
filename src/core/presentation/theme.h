/*
 * Holds the app's colours, sizes and durations as a QML singleton, next to static helpers that
 * build image URLs and pick colours. The constants reach QML from private members through CONSTANT
 * properties, which have no setter or change signal, so a binding reads them without watching for
 * a change. reducedMotion is the exception: its setter stores the value and signals. The URL
 * helpers all end in providerUrl, with icon going through tinted, while the spine and sticky-note
 * helpers wrap an index into a fixed table. The static helpers use no instance, so C++ can call
 * them without a Theme object.
 */
#pragma once

#include <QColor>
#include <QEasingCurve>
#include <QObject>
#include <QPointF>
#include <QSize>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// Colours of the app. The Material 3 light scheme below was derived once from
// the seed #BB9050 with @material/material-color-utilities 0.3.0
// (SchemeTonalSpot, contrast 0) and is kept as constants.
class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor seed MEMBER m_seed CONSTANT)
    Q_PROPERTY(QColor pageBackground MEMBER m_pageBackground CONSTANT)
    Q_PROPERTY(QColor primary MEMBER m_primary CONSTANT)
    Q_PROPERTY(QColor onPrimary MEMBER m_onPrimary CONSTANT)
    Q_PROPERTY(QColor primaryContainer MEMBER m_primaryContainer CONSTANT)
    Q_PROPERTY(QColor onPrimaryContainer MEMBER m_onPrimaryContainer CONSTANT)
    Q_PROPERTY(QColor secondary MEMBER m_secondary CONSTANT)
    Q_PROPERTY(QColor secondaryContainer MEMBER m_secondaryContainer CONSTANT)
    Q_PROPERTY(QColor tertiary MEMBER m_tertiary CONSTANT)
    Q_PROPERTY(QColor error MEMBER m_error CONSTANT)
    Q_PROPERTY(QColor onError MEMBER m_onError CONSTANT)
    Q_PROPERTY(QColor surface MEMBER m_surface CONSTANT)
    Q_PROPERTY(QColor onSurface MEMBER m_onSurface CONSTANT)
    Q_PROPERTY(QColor onSurfaceVariant MEMBER m_onSurfaceVariant CONSTANT)
    Q_PROPERTY(QColor surfaceContainer MEMBER m_surfaceContainer CONSTANT)
    Q_PROPERTY(QColor surfaceContainerHigh MEMBER m_surfaceContainerHigh CONSTANT)
    Q_PROPERTY(QColor outline MEMBER m_outline CONSTANT)
    // The passed shelf's board, left to right.
    Q_PROPERTY(QColor passedBoardLight MEMBER m_passedBoardLight CONSTANT)
    Q_PROPERTY(QColor passedBoardMid MEMBER m_passedBoardMid CONSTANT)
    Q_PROPERTY(QColor passedBoardDark MEMBER m_passedBoardDark CONSTANT)
    Q_PROPERTY(QColor outlineVariant MEMBER m_outlineVariant CONSTANT)
    Q_PROPERTY(QColor inkText MEMBER m_inkText CONSTANT)
    Q_PROPERTY(QColor captionText MEMBER m_captionText CONSTANT)
    Q_PROPERTY(int themeAnimationMs MEMBER m_themeAnimationMs CONSTANT)
    // How long an upgrade of the store runs before the window says so.
    Q_PROPERTY(int storeUpgradeNoticeDelayMs MEMBER m_storeUpgradeNoticeDelayMs CONSTANT)
    // Warm browns, golds and greys of the shared components.
    Q_PROPERTY(QColor brownText MEMBER m_brownText CONSTANT)
    Q_PROPERTY(QColor darkText MEMBER m_darkText CONSTANT)
    Q_PROPERTY(QColor mutedText MEMBER m_mutedText CONSTANT)
    Q_PROPERTY(QColor gold MEMBER m_gold CONSTANT)
    Q_PROPERTY(QColor goldLight MEMBER m_goldLight CONSTANT)
    Q_PROPERTY(QColor cardBorder MEMBER m_cardBorder CONSTANT)
    // The warm card that explains where the diary is kept.
    Q_PROPERTY(QColor noticeBackground MEMBER m_noticeBackground CONSTANT)
    Q_PROPERTY(QColor taupe MEMBER m_taupe CONSTANT)
    Q_PROPERTY(QColor chipBackground MEMBER m_chipBackground CONSTANT)
    Q_PROPERTY(QColor sheetBackground MEMBER m_sheetBackground CONSTANT)
    Q_PROPERTY(QColor helpBarrier MEMBER m_helpBarrier CONSTANT)
    Q_PROPERTY(QColor missingPanel MEMBER m_missingPanel CONSTANT)
    Q_PROPERTY(QColor notificationBackground MEMBER m_notificationBackground CONSTANT)
    Q_PROPERTY(QColor notificationErrorBackground MEMBER m_notificationErrorBackground CONSTANT)
    Q_PROPERTY(QColor notificationShadow MEMBER m_notificationShadow CONSTANT)
    Q_PROPERTY(QColor bookShadow MEMBER m_bookShadow CONSTANT)
    Q_PROPERTY(QColor bookShadowLifted MEMBER m_bookShadowLifted CONSTANT)
    Q_PROPERTY(QColor highlightScrim MEMBER m_highlightScrim CONSTANT)
    Q_PROPERTY(QColor savedCardBackground MEMBER m_savedCardBackground CONSTANT)
    // The meaning editor's diary paper and the scrims over dialogs and sheets.
    Q_PROPERTY(QColor diaryBorder MEMBER m_diaryBorder CONSTANT)
    Q_PROPERTY(QColor diaryPaper MEMBER m_diaryPaper CONSTANT)
    Q_PROPERTY(QColor diaryPaperClear MEMBER m_diaryPaperClear CONSTANT)
    Q_PROPERTY(QColor diaryRule MEMBER m_diaryRule CONSTANT)
    Q_PROPERTY(QColor dialogScrim MEMBER m_dialogScrim CONSTANT)
    Q_PROPERTY(QColor hoverWash MEMBER m_hoverWash CONSTANT)
    Q_PROPERTY(QColor paperWhite MEMBER m_paperWhite CONSTANT)
    Q_PROPERTY(QColor bookSkin MEMBER m_bookSkin CONSTANT)
    // Hand-made books: the add-to-book sheet and the title tag's paper.
    Q_PROPERTY(QColor bookPaper MEMBER m_bookPaper CONSTANT)
    // The ring around the control that has the keyboard (FocusRing).
    Q_PROPERTY(QColor focusRing MEMBER m_focusRing CONSTANT)
    Q_PROPERTY(qreal focusRingWidth MEMBER m_focusRingWidth CONSTANT)
    Q_PROPERTY(qreal focusRingGap MEMBER m_focusRingGap CONSTANT)
    // How much of a highlight colour a hovered title tag takes.
    Q_PROPERTY(qreal tagHighlightMix MEMBER m_tagHighlightMix CONSTANT)
    // Sizes.
    Q_PROPERTY(qreal notificationRadius MEMBER m_notificationRadius CONSTANT)
    Q_PROPERTY(qreal notificationTextSize MEMBER m_notificationTextSize CONSTANT)
    Q_PROPERTY(qreal modalRadius MEMBER m_modalRadius CONSTANT)
    Q_PROPERTY(qreal modalMaxWidth MEMBER m_modalMaxWidth CONSTANT)
    Q_PROPERTY(qreal helpCardRadius MEMBER m_helpCardRadius CONSTANT)
    Q_PROPERTY(qreal highlightInflate MEMBER m_highlightInflate CONSTANT)
    Q_PROPERTY(qreal highlightRadius MEMBER m_highlightRadius CONSTANT)
    Q_PROPERTY(qreal loadErrorPadding MEMBER m_loadErrorPadding CONSTANT)
    // Durations (ms).
    Q_PROPERTY(int notificationAppearMs MEMBER m_notificationAppearMs CONSTANT)
    Q_PROPERTY(int scrollIntoViewMs MEMBER m_scrollIntoViewMs CONSTANT)
    Q_PROPERTY(int yearJumpMs MEMBER m_yearJumpMs CONSTANT)
    Q_PROPERTY(int chipMs MEMBER m_chipMs CONSTANT)
    Q_PROPERTY(int pulseInMs MEMBER m_pulseInMs CONSTANT)
    Q_PROPERTY(int pulseOutMs MEMBER m_pulseOutMs CONSTANT)
    Q_PROPERTY(int ringRunMs MEMBER m_ringRunMs CONSTANT)
    Q_PROPERTY(int sessionTransitionMs MEMBER m_sessionTransitionMs CONSTANT)
    Q_PROPERTY(int savedCardFadeMs MEMBER m_savedCardFadeMs CONSTANT)
    Q_PROPERTY(int progressMs MEMBER m_progressMs CONSTANT)
    Q_PROPERTY(int modeCardRevealMs MEMBER m_modeCardRevealMs CONSTANT)
    Q_PROPERTY(int scanRevealMs MEMBER m_scanRevealMs CONSTANT)
    Q_PROPERTY(int reactionPulseMs MEMBER m_reactionPulseMs CONSTANT)
    Q_PROPERTY(int diaryMorphMs MEMBER m_diaryMorphMs CONSTANT)
    Q_PROPERTY(int ruledLinesFadeMs MEMBER m_ruledLinesFadeMs CONSTANT)
    Q_PROPERTY(int hintFadeMs MEMBER m_hintFadeMs CONSTANT)
    Q_PROPERTY(int hintSwapMs MEMBER m_hintSwapMs CONSTANT)
    Q_PROPERTY(int hintCycleMs MEMBER m_hintCycleMs CONSTANT)
    Q_PROPERTY(int hoverScaleMs MEMBER m_hoverScaleMs CONSTANT)
    Q_PROPERTY(int homeRevealMs MEMBER m_homeRevealMs CONSTANT)
    Q_PROPERTY(int menuRevealMs MEMBER m_menuRevealMs CONSTANT)
    Q_PROPERTY(int pageSlideMs MEMBER m_pageSlideMs CONSTANT)
    Q_PROPERTY(int quickFadeMs MEMBER m_quickFadeMs CONSTANT)
    Q_PROPERTY(int controlFadeMs MEMBER m_controlFadeMs CONSTANT)
    Q_PROPERTY(int closingFirstLineMs MEMBER m_closingFirstLineMs CONSTANT)
    Q_PROPERTY(int closingPauseMs MEMBER m_closingPauseMs CONSTANT)
    Q_PROPERTY(int closingSecondLineMs MEMBER m_closingSecondLineMs CONSTANT)
    Q_PROPERTY(int rippleGrowMs MEMBER m_rippleGrowMs CONSTANT)
    Q_PROPERTY(int rippleFadeMs MEMBER m_rippleFadeMs CONSTANT)
    Q_PROPERTY(int spinnerTurnMs MEMBER m_spinnerTurnMs CONSTANT)
    // A book under the pointer rises and turns a little.
    Q_PROPERTY(int bookLiftMs MEMBER m_bookLiftMs CONSTANT)
    Q_PROPERTY(qreal bookLiftDistance MEMBER m_bookLiftDistance CONSTANT)
    Q_PROPERTY(qreal bookLiftDegrees MEMBER m_bookLiftDegrees CONSTANT)
    Q_PROPERTY(int tagColorMs MEMBER m_tagColorMs CONSTANT)
    // The open book's floating controls (desktop).
    Q_PROPERTY(int detailBarHideMs MEMBER m_detailBarHideMs CONSTANT)
    Q_PROPERTY(int detailBarFadeMs MEMBER m_detailBarFadeMs CONSTANT)
    Q_PROPERTY(int detailBarTapMs MEMBER m_detailBarTapMs CONSTANT)
    Q_PROPERTY(qreal detailBarTapSlop MEMBER m_detailBarTapSlop CONSTANT)
    Q_PROPERTY(QColor detailBarInk MEMBER m_detailBarInk CONSTANT)
    Q_PROPERTY(QColor detailBarGlass MEMBER m_detailBarGlass CONSTANT)
    Q_PROPERTY(QColor detailBarBorder MEMBER m_detailBarBorder CONSTANT)
    Q_PROPERTY(QColor detailBarShadow MEMBER m_detailBarShadow CONSTANT)
    Q_PROPERTY(QColor detailGaugeTrack MEMBER m_detailGaugeTrack CONSTANT)
    Q_PROPERTY(QColor detailMenuHover MEMBER m_detailMenuHover CONSTANT)
    Q_PROPERTY(qreal detailBarPaddingX MEMBER m_detailBarPaddingX CONSTANT)
    Q_PROPERTY(qreal detailBarPaddingY MEMBER m_detailBarPaddingY CONSTANT)
    Q_PROPERTY(qreal detailBarBottomGap MEMBER m_detailBarBottomGap CONSTANT)
    Q_PROPERTY(qreal detailBackSize MEMBER m_detailBackSize CONSTANT)
    Q_PROPERTY(qreal detailGaugeWidth MEMBER m_detailGaugeWidth CONSTANT)
    Q_PROPERTY(qreal detailScopeLabelMaxWidth MEMBER m_detailScopeLabelMaxWidth CONSTANT)
    Q_PROPERTY(qreal detailMenuMinWidth MEMBER m_detailMenuMinWidth CONSTANT)
    Q_PROPERTY(qreal detailMenuRadius MEMBER m_detailMenuRadius CONSTANT)
    Q_PROPERTY(qreal detailMenuEntryHeight MEMBER m_detailMenuEntryHeight CONSTANT)
    Q_PROPERTY(QPointF detailMenuOffset MEMBER m_detailMenuOffset CONSTANT)
    // The least room a menu keeps from the window's edges, so its border shows.
    Q_PROPERTY(qreal menuWindowMargin MEMBER m_menuWindowMargin CONSTANT)
    // How much the open book's control bar blurs the pages behind it.
    Q_PROPERTY(qreal detailBarBlur MEMBER m_detailBarBlur CONSTANT)
    // Turning a page; turning to a page just written to.
    Q_PROPERTY(int detailPageTurnMs MEMBER m_detailPageTurnMs CONSTANT)
    Q_PROPERTY(int detailFocusTurnMs MEMBER m_detailFocusTurnMs CONSTANT)
    // How long words just written stay marked once in view.
    Q_PROPERTY(int detailHighlightMs MEMBER m_detailHighlightMs CONSTANT)
    // Easing curves (QEasingCurve::Type values, usable as easing.type).
    // The open book's page layouts: paper, tape, inks and their motion.
    Q_PROPERTY(QColor detailDot MEMBER m_detailDot CONSTANT)
    Q_PROPERTY(QColor detailRule MEMBER m_detailRule CONSTANT)
    Q_PROPERTY(QColor detailPrintTape MEMBER m_detailPrintTape CONSTANT)
    Q_PROPERTY(QColor detailCardTape MEMBER m_detailCardTape CONSTANT)
    Q_PROPERTY(QColor detailDateInk MEMBER m_detailDateInk CONSTANT)
    Q_PROPERTY(QColor detailInk MEMBER m_detailInk CONSTANT)
    Q_PROPERTY(QColor detailFadedInk MEMBER m_detailFadedInk CONSTANT)
    Q_PROPERTY(QColor detailPasteCard MEMBER m_detailPasteCard CONSTANT)
    Q_PROPERTY(QColor detailShadow MEMBER m_detailShadow CONSTANT)
    // Account deletion: the one destructive action of the settings screen.
    Q_PROPERTY(QColor dangerInk MEMBER m_dangerInk CONSTANT)
    Q_PROPERTY(QColor dangerCardBorder MEMBER m_dangerCardBorder CONSTANT)
    Q_PROPERTY(QColor dangerCardBackground MEMBER m_dangerCardBackground CONSTANT)
    Q_PROPERTY(qreal detailStampRadians MEMBER m_detailStampRadians CONSTANT)
    Q_PROPERTY(int detailRevealMs MEMBER m_detailRevealMs CONSTANT)
    Q_PROPERTY(int detailIndicatorMs MEMBER m_detailIndicatorMs CONSTANT)
    Q_PROPERTY(int detailHoverMs MEMBER m_detailHoverMs CONSTANT)
    Q_PROPERTY(int easeOutCubic MEMBER m_easeOutCubic CONSTANT)
    Q_PROPERTY(int easeInOutCubic MEMBER m_easeInOutCubic CONSTANT)
    Q_PROPERTY(int easeInOut MEMBER m_easeInOut CONSTANT)
    Q_PROPERTY(int easeOutBack MEMBER m_easeOutBack CONSTANT)
    Q_PROPERTY(int linear MEMBER m_linear CONSTANT)
    // Set by the host when the desktop asks for less animation.
    Q_PROPERTY(bool reducedMotion READ reducedMotion WRITE setReducedMotion NOTIFY reducedMotionChanged)
public:
    using QObject::QObject;

    // The flag alters no duration in this class: the times stay the same while it is on, so
    // whoever runs an animation has to read the flag as well as the time.
    [[nodiscard]] bool reducedMotion() const { return m_reducedMotion; }
    void setReducedMotion(bool on)
    {
        // An unchanged value returns before the signal, so setting true twice notifies once and
        // bindings on the property are not evaluated again for nothing.
        if (on == m_reducedMotion)
            return;
        // Stored before the signal goes out, because directly connected handlers and QML bindings
        // read the property again during the emit and would otherwise still see the old value.
        m_reducedMotion = on;
        Q_EMIT reducedMotionChanged();
    }

    // A bundled line-art picture drawn in one colour (see TintImageProvider).
    Q_INVOKABLE static QString tinted(const QString& resource, const QColor& colour)
    {
        // The name becomes the provider part of the URL, so it has to match the id under which the
        // image provider is added to the QML engine; with another id the picture does not load.
        return providerUrl(QStringLiteral("tint"), resource, colour);
    }
    // A bundled texture multiplied by a colour.
    Q_INVOKABLE static QString multiplied(const QString& resource, const QColor& colour)
    {
        // Differs from tinted only in the provider part. One resource in one colour therefore has
        // two distinct URLs, and QML's image cache, which goes by URL, keeps the two results
        // apart.
        return providerUrl(QStringLiteral("multiply"), resource, colour);
    }
    // Joins provider, colour and path into an image URL. For "tint", the colour 0xFF7A6055 and
    // "qrc:/a/b.svg", the part after the scheme is "tint/ff7a6055/a/b.svg". Equal arguments give
    // equal URLs, so QML can reuse a cached picture. Without Q_INVOKABLE this is open to C++ only;
    // QML goes through tinted, multiplied or icon.
    [[nodiscard]] static QString providerUrl(const QString& provider, const QString& resource, const QColor& colour)
    {
        QString path = resource;
        // Both spellings of a resource path lose their prefix, so "qrc:/a/b.svg" and ":/a/b.svg"
        // end as the same "a/b.svg" and share one URL. The numbers 5 and 2 are the prefix lengths
        // and have to change with them. A path with neither prefix passes through unchanged, which
        // icon relies on.
        if (path.startsWith(QLatin1String("qrc:/")))
            path = path.mid(5);
        else if (path.startsWith(QLatin1String(":/")))
            path = path.mid(2);
        // The colour is written as eight hex digits, alpha first. QString::number drops leading
        // zeros, so the padding matters for low alpha: 0x0D8C4A4A would come out as "d8c4a4a",
        // seven digits, and becomes "0d8c4a4a". The colour field thus has a fixed width, and the
        // path starts after the slash that follows it.
        return QStringLiteral("image://") + provider + QLatin1Char('/')
            + QString::number(colour.rgba(), 16).rightJustified(8, QLatin1Char('0')) + QLatin1Char('/') + path;
    }
    // White at the given opacity: the frosted fills over photos and paper.
    Q_INVOKABLE static QColor wash(qreal alpha) { return QColor::fromRgbF(1, 1, 1, float(alpha)); }
    // Page and dark ink for colours C++ derives (the same as pageBackground and darkText).
    static constexpr QRgb pageRgb = 0xFFF5EDE4;
    // Nothing ties these two constants to m_pageBackground and m_darkText; the values are written
    // out twice. A change to one of them has to be made in both places, or colours derived in C++
    // drift away from those QML shows.
    static constexpr QRgb darkInkRgb = 0xFF3A2A1A;
    // The gradient of a month's spine (top, bottom); months past 12 wrap, so a
    // hand-made book can take its colours from its id.
    Q_INVOKABLE static QColor monthSpineTop(int month) { return QColor::fromRgba(monthSpine(month)[0]); }
    // Reads the second entry of the row that monthSpineTop takes its first from. Both wrap the
    // month the same way, so the two ends of a gradient belong together for any number: 1 and 13
    // both give 0xFFC07878 to 0xFF8C4A4A.
    Q_INVOKABLE static QColor monthSpineBottom(int month) { return QColor::fromRgba(monthSpine(month)[1]); }
    // The sticky notes of an open book, taken by a meaning's place on its page.
    static constexpr int stickyNoteCount = 7;
    // The position counts from 0, unlike the months, which count from 1. It returns a plain QRgb
    // and is not invokable, so it serves C++ code.
    [[nodiscard]] static QRgb stickyNoteRgb(int position)
    {
        // The array size comes from stickyNoteCount, so the two change together. A surplus colour
        // fails to compile, but a missing one would silently become 0, which is fully transparent.
        static constexpr QRgb table[stickyNoteCount]
            = {0xFFF9F4D7, 0xFFF1F1F5, 0xFFFBEEED, 0xFFF9DDDA, 0xFFFBE7D3, 0xFFE3F2E1, 0xFFE0ECF8};
        // In C++ the remainder of a negative number is negative, so the count is added and the
        // remainder taken again to keep the index within 0 to 6. Position 9 gives 2; position -1
        // gives -1 + 7 = 6, the last colour.
        return table[((position % stickyNoteCount) + stickyNoteCount) % stickyNoteCount];
    }
    // The grey gradient of a passed month's spine (top, bottom); months past 12 wrap.
    Q_INVOKABLE static QColor passedSpineTop(int month) { return QColor::fromRgba(passedSpine(month)[0]); }
    // Uses the same wrapping as the coloured spines, so one month number selects the same row in
    // both tables and a spine keeps its place in the cycle when it turns grey.
    Q_INVOKABLE static QColor passedSpineBottom(int month) { return QColor::fromRgba(passedSpine(month)[1]); }
    // A bundled Material Symbols icon in one colour.
    Q_INVOKABLE static QString icon(const QString& name, const QColor& colour)
    {
        // The name comes without folder or suffix: "close" becomes
        // "Velmora/assets/icons/close.svg". As the path has no resource prefix, providerUrl leaves
        // it alone and only puts the provider and colour in front.
        return tinted(QStringLiteral("Velmora/assets/icons/") + name + QStringLiteral(".svg"), colour);
    }
    // An Image's sourceSize in whole pixels, each side rounded (Qt.size gives a size of fractions).
    Q_INVOKABLE static QSize pixelSize(qreal width, qreal height) { return QSizeF(width, height).toSize(); }

Q_SIGNALS:
    // Sent by setReducedMotion only when the value really changes. It carries no argument, so C++
    // listeners fetch the new state with reducedMotion().
    void reducedMotionChanged();

private:
    // Returns a pointer to a row of two colours, top at index 0 and bottom at index 1; the callers
    // must not read past that. The table is static, so the pointer stays valid after the call.
    static const QRgb* monthSpine(int month)
    {
        // One row for each month, January first, all with full alpha. The 12 here is repeated in
        // the wrapping below, so the two numbers have to stay equal.
        static constexpr QRgb table[12][2]
            = {{0xFFC07878, 0xFF8C4A4A}, {0xFFC08878, 0xFF8C5A4A}, {0xFF78A078, 0xFF4A7A4A}, {0xFF78C0A0, 0xFF4A8C70},
                {0xFF78B0C0, 0xFF4A7A8C}, {0xFF9078C0, 0xFF60488C}, {0xFFC09878, 0xFF8C6A4A}, {0xFFB08078, 0xFF7C504A},
                {0xFFB0A078, 0xFF7C704A}, {0xFFB07878, 0xFF7C4A4A}, {0xFF8878A0, 0xFF584870}, {0xFF7898C0, 0xFF48688C}};
        // Shifts the month to a row from 0, then wraps in both directions: 1 gives row 0, 12 gives
        // row 11, 13 gives row 0 again, and 0 gives -1 + 12 = 11, the December row. Without the
        // added 12, month 0 would read in front of the table.
        return table[((month - 1) % 12 + 12) % 12];
    }
    // The counterpart of monthSpine for passed months, with the same row layout, static lifetime
    // and wrapping. Keep the two in step, since callers pass the same kind of month number to
    // either.
    static const QRgb* passedSpine(int month)
    {
        static constexpr QRgb table[12][2]
            = {{0xFFB5A89A, 0xFF7E6E62}, {0xFFAEA69B, 0xFF746D62}, {0xFFA7AE9F, 0xFF6D7564}, {0xFF9FB0AA, 0xFF64746E},
                {0xFF99A7B0, 0xFF5F6F77}, {0xFFAAA2B0, 0xFF6B6273}, {0xFFB3A393, 0xFF786857}, {0xFFA89A92, 0xFF70625A},
                {0xFFB0ACA0, 0xFF777165}, {0xFFB29E98, 0xFF785F5A}, {0xFFA09BAA, 0xFF665F72}, {0xFF95A1AD, 0xFF5D6975}};
        // Month 14 gives 13 % 12 = 1, the February row; month -1 gives -2 + 12 = 10, the November
        // row.
        return table[((month - 1) % 12 + 12) % 12];
    }

    // The seed is only stored. Changing it recomputes none of the scheme colours below, which are
    // separate constants. The same value is repeated in m_gold, and in m_goldLight with a lower
    // alpha. The three-number form used from here to m_captionText leaves alpha at its default,
    // fully opaque.
    QColor m_seed{0xBB, 0x90, 0x50};
    QColor m_pageBackground{0xF5, 0xED, 0xE4};
    QColor m_primary{0x7F, 0x57, 0x0F};
    // In Material naming an "on" colour is for text and icons lying on the colour it is named
    // after. Each such pair was chosen for contrast, so a change to one half calls for a look at
    // the other.
    QColor m_onPrimary{0xFF, 0xFF, 0xFF};
    QColor m_primaryContainer{0xFF, 0xDD, 0xB1};
    QColor m_onPrimaryContainer{0x62, 0x40, 0x00};
    QColor m_secondary{0x6F, 0x5B, 0x40};
    QColor m_secondaryContainer{0xFA, 0xDE, 0xBC};
    QColor m_tertiary{0x50, 0x64, 0x40};
    QColor m_error{0xBA, 0x1A, 0x1A};
    QColor m_onError{0xFF, 0xFF, 0xFF};
    QColor m_surface{0xFF, 0xF8, 0xF4};
    QColor m_onSurface{0x20, 0x1B, 0x13};
    QColor m_onSurfaceVariant{0x4F, 0x45, 0x39};
    QColor m_surfaceContainer{0xF8, 0xEC, 0xDF};
    QColor m_surfaceContainerHigh{0xF3, 0xE6, 0xDA};
    QColor m_outline{0x81, 0x75, 0x67};
    // The three board colours get darker from light to dark, so a gradient through them in this
    // order falls steadily without a bright band in the middle.
    QColor m_passedBoardLight{0xA7, 0xA3, 0xA0};
    QColor m_passedBoardMid{0x8E, 0x87, 0x81};
    QColor m_passedBoardDark{0x6F, 0x69, 0x64};
    QColor m_outlineVariant{0xD3, 0xC4, 0xB4};
    QColor m_inkText{0x4A, 0x3B, 0x33};
    QColor m_captionText{0x8A, 0x7A, 0x6E};
    int m_themeAnimationMs = 200;
    int m_storeUpgradeNoticeDelayMs = 400;
    // From here colours are given as 0xAARRGGBB. fromRgba is needed to keep the first byte: the
    // QColor constructor that takes a QRgb ignores alpha and would make the translucent values
    // below opaque.
    QColor m_brownText = QColor::fromRgba(0xFF7A6055);
    QColor m_darkText = QColor::fromRgba(0xFF3A2A1A);
    QColor m_mutedText = QColor::fromRgba(0xFF9E8E80);
    QColor m_gold = QColor::fromRgba(0xFFBB9050);
    // The primary brown: over 5:1 against the page colour.
    QColor m_focusRing = QColor::fromRgba(0xFF7F570F);
    qreal m_focusRingWidth = 2;
    qreal m_focusRingGap = 3;
    // The gold of m_gold at alpha 0x33, 51 of 255 or 20 percent. What lies beneath shows through,
    // so the visible colour depends on the background.
    QColor m_goldLight = QColor::fromRgba(0x33BB9050);
    QColor m_cardBorder = QColor::fromRgba(0xFFE8D5C0);
    QColor m_noticeBackground = QColor::fromRgba(0xFFFFF8F2);
    QColor m_taupe = QColor::fromRgba(0xFFD8C8B8);
    QColor m_chipBackground = QColor::fromRgba(0xFFFAFAF8);
    QColor m_sheetBackground = QColor::fromRgba(0xFFFFFAF5);
    // Black at 80 percent (0xCC), much denser than m_dialogScrim at 32 percent (0x52) and
    // m_highlightScrim at 38 percent (0x61).
    QColor m_helpBarrier = QColor::fromRgba(0xCC000000);
    QColor m_missingPanel = QColor::fromRgba(0xFFE0E0E0);
    QColor m_notificationBackground = QColor::fromRgba(0xFF3A2A1A);
    QColor m_notificationErrorBackground = QColor::fromRgba(0xFF5A3030);
    QColor m_notificationShadow = QColor::fromRgba(0x40000000);
    QColor m_bookShadow = QColor::fromRgba(0x38000000);
    // The same black as m_bookShadow with more alpha, 35 percent against 22. As only alpha
    // differs, an animation between the two deepens the shadow without changing its hue.
    QColor m_bookShadowLifted = QColor::fromRgba(0x5A000000);
    QColor m_highlightScrim = QColor::fromRgba(0x61000000);
    // The taupe of m_taupe at alpha 0xF0, about 94 percent, so a trace of the background still
    // comes through.
    QColor m_savedCardBackground = QColor::fromRgba(0xF0D8C8B8);
    QColor m_diaryBorder = QColor::fromRgba(0xFFBB9A7C);
    QColor m_diaryPaper = QColor::fromRgba(0xFFFFF9F0);
    // The paper's colour, transparent: fading to it never passes through grey.
    QColor m_diaryPaperClear = QColor::fromRgba(0x00FFF9F0);
    QColor m_diaryRule = QColor::fromRgba(0xFFD4BCA0);
    QColor m_dialogScrim = QColor::fromRgba(0x52000000);
    QColor m_hoverWash = QColor::fromRgba(0x99FFFFFF);
    QColor m_paperWhite = QColor::fromRgba(0xFFFFFFFF);
    QColor m_bookSkin = QColor::fromRgba(0xFFC9A27A);
    // Equal to m_chipBackground but a constant of its own, so either can change without the other.
    QColor m_bookPaper = QColor::fromRgba(0xFFFAFAF8);
    // A share from 0 to 1, not a percentage: 0.18 means 18 percent of the highlight colour.
    qreal m_tagHighlightMix = 0.18;
    qreal m_notificationRadius = 14;
    qreal m_notificationTextSize = 15;
    qreal m_modalRadius = 16;
    qreal m_modalMaxWidth = 480;
    qreal m_helpCardRadius = 14;
    qreal m_highlightInflate = 6;
    qreal m_highlightRadius = 14;
    qreal m_loadErrorPadding = 24;
    int m_notificationAppearMs = 300;
    int m_scrollIntoViewMs = 240;
    int m_yearJumpMs = 300;
    int m_chipMs = 180;
    int m_pulseInMs = 160;
    int m_pulseOutMs = 260;
    int m_ringRunMs = 1860;
    int m_sessionTransitionMs = 420;
    int m_savedCardFadeMs = 300;
    int m_progressMs = 260;
    int m_modeCardRevealMs = 350;
    int m_scanRevealMs = 700;
    int m_reactionPulseMs = 600;
    int m_diaryMorphMs = 800;
    int m_ruledLinesFadeMs = 400;
    int m_hintFadeMs = 180;
    int m_hintSwapMs = 500;
    int m_hintCycleMs = 3000;
    int m_hoverScaleMs = 150;
    int m_homeRevealMs = 600;
    int m_menuRevealMs = 400;
    int m_pageSlideMs = 350;
    int m_quickFadeMs = 200;
    int m_controlFadeMs = 250;
    // Played one after another, the first line, the pause and the second line take 2000 + 500 +
    // 3000 ms, 5.5 seconds in all.
    int m_closingFirstLineMs = 2000;
    int m_closingPauseMs = 500;
    int m_closingSecondLineMs = 3000;
    int m_rippleGrowMs = 380;
    int m_rippleFadeMs = 420;
    int m_spinnerTurnMs = 1000;
    int m_bookLiftMs = 160;
    qreal m_bookLiftDistance = 14;
    qreal m_bookLiftDegrees = -1.5;
    // As long as m_bookLiftMs, so a tag's colour change and a book's rise that start together also
    // end together. Change both to keep that.
    int m_tagColorMs = 160;
    int m_detailBarHideMs = 2500;
    int m_detailBarFadeMs = 250;
    int m_detailBarTapMs = 500;
    qreal m_detailBarTapSlop = 18;
    QColor m_detailBarInk = QColor::fromRgba(0xFF7A6055);
    QColor m_detailBarGlass = QColor::fromRgba(0xB8FFFFFF);
    QColor m_detailBarBorder = QColor::fromRgba(0xB3FFFFFF);
    // The dark brown of m_darkText at 16 percent rather than black, which gives the shadow a warm
    // tone.
    QColor m_detailBarShadow = QColor::fromRgba(0x293A2A1A);
    QColor m_detailGaugeTrack = QColor::fromRgba(0x80D8C8B8);
    // The colour of m_detailBarInk at alpha 0x14, about 8 percent. If the ink changes, this has to
    // be changed by hand.
    QColor m_detailMenuHover = QColor::fromRgba(0x147A6055);
    qreal m_detailBarPaddingX = 14;
    qreal m_detailBarPaddingY = 8;
    qreal m_detailBarBottomGap = 28;
    qreal m_detailBackSize = 64;
    qreal m_detailGaugeWidth = 160;
    // Room for a hand-made book's title of about twenty characters.
    qreal m_detailScopeLabelMaxWidth = 320;
    qreal m_detailMenuMinWidth = 208;
    qreal m_detailMenuRadius = 18;
    qreal m_detailMenuEntryHeight = 46;
    // Qt's y axis points down, so the negative second value moves upwards: 240 to the right and
    // 120 up.
    QPointF m_detailMenuOffset{240, -120};
    qreal m_menuWindowMargin = 12;
    qreal m_detailBarBlur = 16;
    int m_detailPageTurnMs = 300;
    int m_detailFocusTurnMs = 250;
    int m_detailHighlightMs = 1600;
    QColor m_detailDot = QColor::fromRgba(0x22BFAE9B);
    // Alpha 0x1E is about 12 percent, close to the 13 percent of m_detailDot, so both patterns
    // stay faint and the paper colour shows through them.
    QColor m_detailRule = QColor::fromRgba(0x1EB4A082);
    QColor m_detailPrintTape = QColor::fromRgba(0xB3FFF59D);
    QColor m_detailCardTape = QColor::fromRgba(0x66F2CFC8);
    QColor m_detailDateInk = QColor::fromRgba(0xFFB0A090);
    QColor m_detailInk = QColor::fromRgba(0xFF4A3A2A);
    // The same ink as m_detailInk at 40 percent alpha. It fades towards whatever lies beneath, so
    // it suits paper of any tint.
    QColor m_detailFadedInk = QColor::fromRgba(0x664A3A2A);
    QColor m_detailPasteCard = QColor::fromRgba(0xFFF2E9D7);
    QColor m_detailShadow = QColor::fromRgba(0x2E000000);
    QColor m_dangerInk = QColor::fromRgba(0xFF8C4A4A);
    QColor m_dangerCardBorder = QColor::fromRgba(0x388C4A4A);
    // Border and background reuse the red of m_dangerInk at 22 and 5 percent alpha. All three have
    // to change together, or the card no longer matches its text.
    QColor m_dangerCardBackground = QColor::fromRgba(0x0D8C4A4A);
    qreal m_detailStampRadians = -0.12217304763960307; // −7°
    int m_detailRevealMs = 280;
    int m_detailIndicatorMs = 200;
    int m_detailHoverMs = 150;
    // The curves are kept as int because easing.type in QML takes the enum's number. Storing the
    // enum value rather than a written-out number keeps it right whatever Qt assigns.
    int m_easeOutCubic = QEasingCurve::OutCubic;
    int m_easeInOutCubic = QEasingCurve::InOutCubic;
    // This is the quadratic curve, which starts and stops more gently than m_easeInOutCubic; the
    // name alone does not show it.
    int m_easeInOut = QEasingCurve::InOutQuad;
    int m_easeOutBack = QEasingCurve::OutBack;
    int m_linear = QEasingCurve::Linear;
    // Starts as false, so animation counts as wanted until setReducedMotion(true) is called. It is
    // the one member here with a setter.
    bool m_reducedMotion = false;
};

} // namespace velmora
