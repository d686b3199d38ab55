// Draws the Data tab's responsivity pictures from the device library's own
// curves, each read from an emulated detector of that type, at the geometry
// of the tab's script.
//
//   make_responsivity SCRIPT OUTPUT_FOLDER
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QJSEngine>
#include <QJSValue>

#include <cstdio>
#include <memory>

#include "ResponsivityPicture.h"
#include "ov.h"
#include "transport/EmulatedBackend.h"

namespace {

struct DetectorType {
    int peak;
    const char* serial;  // character 12 names the peak wavelength
};

const DetectorType kTypes[] = {
    {760, "QRD80-S2345-VC7"},
    {900, "QRD80-S2345-NC7"},
    {1550, "QRD80-S2345-IC7"},
};

bool loadScript(QJSEngine& engine, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return false;
    }
    // A library script starts with a pragma that plain JavaScript lacks.
    QString text = QString::fromUtf8(file.readAll());
    text.replace(QStringLiteral(".pragma library"), QString());
    const QJSValue result = engine.evaluate(text, path);
    if (result.isError()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(result.toString()));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    // The platform plugin is chosen while QGuiApplication is constructed, so this must come first;
    // offscreen lets the tool run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // QGuiApplication takes argc by reference and removes the options Qt itself knows, so the
    // count is checked after it.
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_responsivity SCRIPT OUTPUT_FOLDER\n");
        return 2;
    }
    QJSEngine engine;
    if (!loadScript(engine, QString::fromLocal8Bit(argv[1])))
        return 1;
    const QJSValue global = engine.globalObject();
    const QDir out(QString::fromLocal8Bit(argv[2]));

    for (const DetectorType& type : kTypes) {
        // A new backend for each type holds a single detector, which leaves ov_open_device() no
        // other to pick.
        auto backend = std::make_shared<ovusb::EmulatedBackend>();
        ovusb::EmulatedDeviceSpec spec;
        spec.serial = type.serial;
        backend->plug(spec);
        ovusb::setBackend(backend);
        ov_device* dev = ov_open_device();
        // The null test comes first, so the peak is not asked of a detector that failed to open.
        if (!dev || ov_get_peak_responsivity(dev) != type.peak) {
            std::fprintf(stderr, "no emulated %d nm detector: %s\n", type.peak, ov_get_error_string());
            return 1;
        }
        // If plot is not a function, call() returns undefined, so the object check covers that as
        // well as a peak the script doesn't know.
        const QJSValue row = global.property(QStringLiteral("plot")).call({type.peak});
        if (!row.isObject()) {
            std::fprintf(stderr, "the script has no picture for %d nm\n", type.peak);
            return 1;
        }
        ResponsivityGeometry g;
        // A name the script lacks reads as undefined, which becomes 0 in toInt() and NaN in
        // toNumber(), not the struct's default.
        g.width = global.property(QStringLiteral("image_w")).toInt();
        g.height = global.property(QStringLiteral("image_h")).toInt();
        g.xStartPixel = global.property(QStringLiteral("x_start_pixel")).toNumber();
        g.yStartPixel = global.property(QStringLiteral("y_start_pixel")).toNumber();
        g.yEndPixel = global.property(QStringLiteral("y_end_pixel")).toNumber();
        g.yLimStart = global.property(QStringLiteral("y_lim_start")).toNumber();
        g.yLimStop = global.property(QStringLiteral("y_lim_stop")).toNumber();
        // The right edge and the wavelength limits come from the type's own row; the other values
        // are shared by all the pictures.
        g.xEndPixel = row.property(QStringLiteral("x_end_pixel")).toNumber();
        g.xLimStart = row.property(QStringLiteral("x_lim_start")).toNumber();
        g.xLimStop = row.property(QStringLiteral("x_lim_stop")).toNumber();

        const QImage image =
            drawResponsivity(g, QStringLiteral("Peak %1 nm").arg(type.peak),
                             [dev](double wl) { return ov_get_rel_responsivity(dev, wl); });
        // The curve is read through dev during drawing, so the detector is closed only once the
        // image exists, and the backend is dropped after that.
        ov_close_device(dev);
        ovusb::setBackend(nullptr);

        // Folders in the script's image path are cut off, so a/b.png is written as b.png in the
        // output folder. The writer takes the format from that suffix.
        const QString name = QFileInfo(row.property(QStringLiteral("image")).toString()).fileName();
        QImageWriter writer(out.filePath(name));
        writer.setQuality(95);
        if (!writer.write(image)) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(writer.fileName()),
                         qPrintable(writer.errorString()));
            return 1;
        }
    }
    return 0;
}
