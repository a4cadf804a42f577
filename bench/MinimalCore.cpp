// The floor for the commands' benchmark: a Qt Core program that makes its application
// object, as every command does, and ends.

#include <QCoreApplication>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    return 0;
}
