// The yardstick for the program's start-up: an empty main window of the same size as
// Vantrelo's (453 × 590 client area) with a two-menu menu bar, and nothing else.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(u"&File"_s);
    window.menuBar()->addMenu(u"&Help"_s);
    auto* client = new QWidget(&window);
    client->setFixedSize(453, 590);
    window.setCentralWidget(client);
    window.show();
    return QApplication::exec();
}
