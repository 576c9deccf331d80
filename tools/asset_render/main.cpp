// tarnwell-asset-render <source.svg> <target.png> <scale>: one bitmap asset from its drawing.
#include <QGuiApplication>
#include <QTextStream>

#include "svg_rasteriser.h"

int main(int argc, char* argv[]) {
    // Rendering needs no display; the build may run where none exists.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    QTextStream errors(stderr);
    bool scaleRead = false;
    const double scale = arguments.size() == 4 ? arguments[3].toDouble(&scaleRead) : 0;
    if (!scaleRead) {
        errors << "usage: tarnwell-asset-render <source.svg> <target.png> <scale>\n";
        return 2;
    }
    const auto written = tarnwell::SvgRasteriser::writePng(arguments[1], arguments[2], scale);
    if (!written) {
        errors << written.error() << '\n';
        return 1;
    }
    return 0;
}
