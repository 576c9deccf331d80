/*
 * Sets up the QApplication, then hands the remaining arguments to the demo program.
 */
#include <QApplication>

#include "form_demo_app.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    return quillmere::formdemo::runFormDemo(arguments);
}
