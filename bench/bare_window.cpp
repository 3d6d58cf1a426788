// The reference for the start-up measurement: the least a Qt 6 Widgets program
// does to put a window of the splash's size on the screen.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(353, 330);
    window.show();
    return app.exec();
}
