// Floor: a bare Qt window of the welcome window's size, ended at first paint.
#include "first_paint.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.setGeometry(255, 244, 632, 219);
    new bench::QuitAtFirstPaint(&window);
    window.show();
    return QApplication::exec();
}
