// The start-up bench's baseline: the least a Qt Quick app does before its
// first frame (an application, a window of the app's size with a line of
// text from QML), ending the process at that frame the way velmora's
// --first-frame-exit does.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\n"
                      "Window {\n"
                      "    width: 1200; height: 800; color: \"#f5ede4\"\n"
                      "    Text { anchors.centerIn: parent; text: \"Velmora\"; font.pixelSize: 32 }\n"
                      "}\n",
        QUrl());
    auto* window = qobject_cast<QQuickWindow*>(component.create());
    if (!window) {
        std::fprintf(stderr, "bare_quick_window: %s\n", qPrintable(component.errorString()));
        return 1;
    }
    QElapsedTimer shown;
    // VELMORA_BARE_STAY=1 keeps it open: the memory bench's idle baseline.
    if (qEnvironmentVariableIsEmpty("VELMORA_BARE_STAY")) {
        QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [&shown] {
                std::printf("shown to first frame %lld ms\n", shown.isValid() ? shown.elapsed() : -1LL);
                std::fflush(stdout);
                std::_Exit(0);
            },
            Qt::DirectConnection);
    }
    shown.start();
    window->show();
    return app.exec();
}
