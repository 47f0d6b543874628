/*
 * Builds the help cards that QML shows: static functions return a typed content, toVariant
 * flattens it into nested maps, and the Variant getters hand those maps out as constant
 * properties. A section may point at one control, which is an enum value in C++ and a text in QML,
 * so two conversion functions join both sides. The singleton keeps no data of its own.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace velmora {

// Every control a help card can point at.
enum class HelpHighlightTarget {
    // QML knows targets only by text, so an entry added here also needs its name in helpTargetName
    // and helpTargetFromName.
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
    memoryDetailMoreButton,
    memoryDetailStickyNote,
    memoryDetailContinueButton,
};

// QML names targets by these texts ("homeQuilloButton", ...).
[[nodiscard]] QString helpTargetName(HelpHighlightTarget target);
// Test the result before using it: the optional leaves room for a text that matches no target.
[[nodiscard]] std::optional<HelpHighlightTarget> helpTargetFromName(const QString& name);

struct FeatureHelpSection {
    QString title;
    QString body;
    // Empty for a section that explains something without pointing at a control.
    std::optional<HelpHighlightTarget> target;
};

struct FeatureHelpContent {
    QString title;
    QString introduction;
    QList<FeatureHelpSection> sections;
    // {title, introduction, sections: [{title, body, target ("" for none)}]}
    [[nodiscard]] QVariantMap toVariant() const;
};

// The help contents of the screens.
class HelpTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantMap home READ homeVariant CONSTANT)
    Q_PROPERTY(QVariantMap quilloDesktop READ quilloDesktopVariant CONSTANT)
    Q_PROPERTY(QVariantMap yearSelect READ yearSelectVariant CONSTANT)
    Q_PROPERTY(QVariantMap monthSelect READ monthSelectVariant CONSTANT)
    Q_PROPERTY(QVariantMap memoryList READ memoryListVariant CONSTANT)
    Q_PROPERTY(QVariantMap memoryDetail READ memoryDetailVariant CONSTANT)
    Q_PROPERTY(QVariantMap memoryDetailDesktop READ memoryDetailDesktopVariant CONSTANT)
public:
    using QObject::QObject;

    // One section, not a whole content. It has no property, so QML can see it only inside the
    // sections of a content.
    [[nodiscard]] static FeatureHelpSection storageNoticeHelpSection();
    [[nodiscard]] static FeatureHelpContent home();
    [[nodiscard]] static FeatureHelpContent quilloDesktop();
    [[nodiscard]] static FeatureHelpContent yearSelect();
    [[nodiscard]] static FeatureHelpContent monthSelect();
    [[nodiscard]] static FeatureHelpContent memoryList();
    [[nodiscard]] static FeatureHelpContent memoryDetail();
    [[nodiscard]] static FeatureHelpContent memoryDetailDesktop();

    // Each read of a property calls its builder and converts the result again. The properties are
    // CONSTANT, so bindings don't follow later changes and the texts must not depend on state that
    // changes.
    [[nodiscard]] static QVariantMap homeVariant() { return home().toVariant(); }
    [[nodiscard]] static QVariantMap quilloDesktopVariant() { return quilloDesktop().toVariant(); }
    [[nodiscard]] static QVariantMap yearSelectVariant() { return yearSelect().toVariant(); }
    [[nodiscard]] static QVariantMap monthSelectVariant() { return monthSelect().toVariant(); }
    [[nodiscard]] static QVariantMap memoryListVariant() { return memoryList().toVariant(); }
    [[nodiscard]] static QVariantMap memoryDetailVariant() { return memoryDetail().toVariant(); }
    [[nodiscard]] static QVariantMap memoryDetailDesktopVariant() { return memoryDetailDesktop().toVariant(); }
    // The compact or the desktop-size detail help.
    Q_INVOKABLE static QVariantMap memoryDetailFor(bool desktopScreen)
    {
        // The screen size comes in as an argument, so a QML binding that passes a changing flag is
        // evaluated again, which the constant properties alone would not give.
        return desktopScreen ? memoryDetailDesktopVariant() : memoryDetailVariant();
    }
};

} // namespace velmora
