#include "FirstPaint.h"
#include "Program.h"

// The program's own start in the folder given as the argument, up to the first paint.
int main(int argc, char** argv)
{
    Program program(argc, argv);
    MainWindow& window = program.start(QString::fromLocal8Bit(argc > 1 ? argv[1] : "."));
    FirstPaint first(window.模擬分析);
    return program.exec();
}
