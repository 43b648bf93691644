// An empty window with one line edit: what any Qt Widgets window of the
// calculator's size and kind costs to start, hold in memory and keep idle.
// Start-up timing finds it by its title, so the title differs from the program's.
#include <QApplication>
#include <QLineEdit>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                Qt::MSWindowsFixedSizeDialogHint);
    window.setWindowTitle(QStringLiteral("Orvandel reference"));
    // The calculator's designed outer size (6250 x 4230 twips at 15 twips a
    // pixel): the window's backing store is a large part of its memory.
    window.setFixedSize(417, 282);
    auto* edit = new QLineEdit(&window);
    edit->setGeometry(168, 168, 65, 24);
    window.show();
    return QApplication::exec();
}
