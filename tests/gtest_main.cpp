/*
 * Runs the GoogleTest suites inside a Qt application, with widget support only when
 * VELMORA_TEST_WIDGETS is defined.
 */
#ifdef VELMORA_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif
#include <gtest/gtest.h>

void qml_register_types_Velmora();

int main(int argc, char** argv)
{
    // Tests never touch a real display or the user's folders.
    qputenv(
        "QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    // Qt reads the platform variable while this object is built, so it must be set before.
    TestApplication app(argc, argv);
    TestApplication::setApplicationName(QStringLiteral("velmora-tests"));
    qml_register_types_Velmora();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
