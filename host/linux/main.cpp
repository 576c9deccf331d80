#include <QApplication>

#include "runner.h"

int main(int argc, char** argv) {
    // Taken before Qt removes the options it understands: the module gets every argument.
    std::vector<std::string> arguments(argv + 1, argv + argc);
    // The sign-in window's web engine shares OpenGL contexts with the rest of the program.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    return runRunner(application, std::move(arguments));
}
