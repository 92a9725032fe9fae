// The floor for bench/startup.sh: the least a Qt Widgets program of ours
// costs to show one window of the Events Calendar's size and nothing else.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor Window"));
    window.setCentralWidget(new QLabel(QStringLiteral("December 2026")));
    window.resize(282, 380);
    window.show();
    return app.exec();
}
