/*
 * Builds the program, starts it with the executable's folder and returns its exit code.
 */
#include "Program.h"

int main(int argc, char** argv)
{
    Program program(argc, argv);
    program.start(QCoreApplication::applicationDirPath());
    return program.exec();
}
