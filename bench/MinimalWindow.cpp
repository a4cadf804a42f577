// The floor for the start-up benchmark: a Qt Widgets program that shows one empty
// 640 x 480 window and ends after its first frame.

#include "frame/FirstFrameQuit.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(640, 480);
    new FirstFrameQuit(window);
    window.show();
    return QApplication::exec();
}
