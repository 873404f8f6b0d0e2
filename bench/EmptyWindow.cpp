// The yardstick for start-up time and memory: an empty main window, built
// with the same toolchain and Qt as the game, doing nothing but showing up.
// With --text it shows one line of text too, so that it loads the fonts,
// which any window with words on it must (bench/startup --text-window).

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Empty"));
    if (QApplication::arguments().contains(QStringLiteral("--text")))
        window.setCentralWidget(new QLabel(QStringLiteral("Kavrel"), &window));
    window.show();
    return app.exec();
}
