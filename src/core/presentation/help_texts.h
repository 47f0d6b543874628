/*
 * Declares the help contents in two forms and the names that link their cards to controls. C++
 * works with contents whose targets are enum values; QML gets sheets whose targets are texts. Each
 * sheet getter builds its content and converts it with toSheet() in one go, so nothing is cached
 * or shared between calls.
 */
#pragma once

#include "core/presentation/help_sheet_content.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace velmora {

// Every control a help card can point at.
enum class HelpHighlightTarget {
    // The values run from 0 without gaps and serve as indexes into the name table in
    // help_texts.cpp. Inserting, removing or reordering an entry needs the same change there, or
    // names would point at other controls.
    homeQuilloButton,
    homeBookshelfButton,
    homePreviewPanel,
    quilloMoodRow,
    quilloDesktopWriteButton,
    quilloDesktopPassButton,
    quilloDesktopNextButton,
    periodSelectBookmark,
    memoryListMonthlyTab,
    memoryListMoodTab,
    memoryListCustomTab,
    customBookTitleTag,
    memoryDetailNavBar,
    memoryDetailRotateButton,
    // Named by the cover, custom book and appearance cards of both detail helps.
    memoryDetailMoreButton,
    memoryDetailStickyNote,
    memoryDetailContinueButton,
};

// QML names targets by these texts ("homeQuilloButton", ...).
[[nodiscard]] QString helpTargetName(HelpHighlightTarget target);
// Reverse of helpTargetName(); nullopt when the text names no target.
[[nodiscard]] std::optional<HelpHighlightTarget> helpTargetFromName(const QString& name);

// A card before conversion: raw text with '\n' for the wanted line breaks.
struct FeatureHelpSection {
    QString title;
    QString body;
    // nullopt for a card that only explains; toSheet() turns it into "".
    std::optional<HelpHighlightTarget> target;
};

struct FeatureHelpContent {
    QString title;
    QString introduction;
    // Shown in list order.
    QList<FeatureHelpSection> sections;
    // What the sheet shows: targets by name, texts kept from ending a line on one character.
    [[nodiscard]] HelpSheetContent toSheet() const;
};

// The help contents of the screens.
class HelpTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(velmora::HelpSheetContent home READ homeSheet CONSTANT)
    Q_PROPERTY(velmora::HelpSheetContent quilloDesktop READ quilloDesktopSheet CONSTANT)
    Q_PROPERTY(velmora::HelpSheetContent yearSelect READ yearSelectSheet CONSTANT)
    Q_PROPERTY(velmora::HelpSheetContent monthSelect READ monthSelectSheet CONSTANT)
    Q_PROPERTY(velmora::HelpSheetContent memoryList READ memoryListSheet CONSTANT)
    Q_PROPERTY(velmora::HelpSheetContent memoryDetail READ memoryDetailSheet CONSTANT)
    Q_PROPERTY(velmora::HelpSheetContent memoryDetailDesktop READ memoryDetailDesktopSheet CONSTANT)
public:
    using QObject::QObject;

    // One card, not a whole help: the content functions add it to their own sections.
    [[nodiscard]] static FeatureHelpSection storageNoticeHelpSection();
    // The content functions return unconverted texts, so enum targets can be checked directly in
    // C++.
    [[nodiscard]] static FeatureHelpContent home();
    [[nodiscard]] static FeatureHelpContent quilloDesktop();
    [[nodiscard]] static FeatureHelpContent yearSelect();
    [[nodiscard]] static FeatureHelpContent monthSelect();
    [[nodiscard]] static FeatureHelpContent memoryList();
    [[nodiscard]] static FeatureHelpContent memoryDetail();
    [[nodiscard]] static FeatureHelpContent memoryDetailDesktop();

    // The sheet getters exist for the properties above, which need the QML value type. Those are
    // CONSTANT, so the texts must not depend on anything that changes during a run.
    [[nodiscard]] static HelpSheetContent homeSheet() { return home().toSheet(); }
    [[nodiscard]] static HelpSheetContent quilloDesktopSheet() { return quilloDesktop().toSheet(); }
    [[nodiscard]] static HelpSheetContent yearSelectSheet() { return yearSelect().toSheet(); }
    [[nodiscard]] static HelpSheetContent monthSelectSheet() { return monthSelect().toSheet(); }
    [[nodiscard]] static HelpSheetContent memoryListSheet() { return memoryList().toSheet(); }
    [[nodiscard]] static HelpSheetContent memoryDetailSheet() { return memoryDetail().toSheet(); }
    [[nodiscard]] static HelpSheetContent memoryDetailDesktopSheet() { return memoryDetailDesktop().toSheet(); }
    // The compact or the desktop-size detail help.
    Q_INVOKABLE static velmora::HelpSheetContent memoryDetailFor(bool desktopScreen)
    {
        // The caller decides the size: Breakpoints::isDesktopScreen(800) is true, and passing that
        // gives the desktop help.
        return desktopScreen ? memoryDetailDesktopSheet() : memoryDetailSheet();
    }
};

} // namespace velmora
