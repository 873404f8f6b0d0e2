// The yardstick for start-up time and memory: an empty main window, built
// with the same toolchain and Qt as the game, doing nothing but showing up.

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Empty"));
    window.show();
    return app.exec();
}
