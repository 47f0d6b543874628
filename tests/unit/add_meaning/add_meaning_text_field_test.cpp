/*
 * Checks that a save chord is held back while an input method is composing in the QML text field
 * and gets through after the commit. The fixture builds a small QML scene around the field, hands
 * it a C++ draft and sends synthetic events to the window, which passes them to the item with
 * active focus. Results are read back from the scene's properties and from the draft.
 */
#include "features/add_meaning/presentation/add_meaning_draft.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

using namespace velmora;

namespace {

// The field inside a window, with a save chord handler that counts.
class TextFieldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&m_engine);
        component.setData(R"(
            import QtQuick
            import Velmora
            Item {
                id: root
                required property AddMeaningDraft draft
                property int chords: 0
                readonly property Item area: field.textArea
                width: 400; height: 400
                AddMeaningDiaryTextField {
                    id: field
                    anchors.fill: parent
                    draft: root.draft
                    keyHandler: event => {
                        if (event.key === Qt.Key_Return && (event.modifiers & Qt.ControlModifier)) {
                            event.accepted = true
                            root.chords++
                        }
                    }
                }
            })",
            QUrl(QStringLiteral("qrc:/test/TextFieldHarness.qml")));
        // The draft is a required property, so it has to be supplied during creation; setting it
        // afterwards would be too late and m_root would be null.
        m_root.reset(qobject_cast<QQuickItem*>(
            component.createWithInitialProperties({{QStringLiteral("draft"), QVariant::fromValue(&m_draft)}})));
        ASSERT_TRUE(m_root) << qPrintable(component.errorString());
        // This sets the visual parent only; m_root keeps ownership of the item.
        m_root->setParentItem(m_window.contentItem());
        m_window.resize(400, 400);
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
        m_window.requestActivate();
        area()->forceActiveFocus();
        ASSERT_TRUE(area()->hasActiveFocus());
    }

    QQuickItem* area() const { return m_root->property("area").value<QQuickItem*>(); }
    int chords() const { return m_root->property("chords").toInt(); }
    void compose(const QString& preedit, const QString& commit = {})
    {
        QInputMethodEvent event(preedit, {});
        // A null commit leaves the composition open. A non-null one inserts its text, and with an
        // empty preedit it ends the composition.
        if (!commit.isNull())
            event.setCommitString(commit);
        QCoreApplication::sendEvent(&m_window, &event);
    }
    void chord()
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::ControlModifier);
        QCoreApplication::sendEvent(&m_window, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::ControlModifier);
        QCoreApplication::sendEvent(&m_window, &release);
    }

    QQmlEngine m_engine;
    AddMeaningDraft m_draft;
    QQuickWindow m_window;
    // Declared last and so destroyed first, while the window, draft and engine it uses still
    // exist.
    std::unique_ptr<QQuickItem> m_root;
};

TEST_F(TextFieldTest, SaveChordWaitsForTheInputMethodToCommit)
{
    compose(QStringLiteral("にほん"));
    ASSERT_TRUE(area()->property("inputMethodComposing").toBool());
    chord();
    EXPECT_EQ(chords(), 0);
    EXPECT_EQ(area()->property("preeditText").toString(), QStringLiteral("にほん"));

    compose({}, QStringLiteral("日本"));
    EXPECT_FALSE(area()->property("inputMethodComposing").toBool());
    EXPECT_EQ(m_draft.text(), QStringLiteral("日本"));
    chord();
    EXPECT_EQ(chords(), 1);
    EXPECT_EQ(area()->property("text").toString(), QStringLiteral("日本")); // the chord adds no line break
    // A typed line break would have switched diary mode on, so this confirms from the draft's side
    // that Return was not inserted.
    EXPECT_FALSE(m_draft.diaryMode());
}

} // namespace
