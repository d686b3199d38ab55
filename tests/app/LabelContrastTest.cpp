// The plot views' axis texts and zoom buttons over dense traces, read off
// the screen in the window sizes of common screens: the glyphs of every
// tick label, title and button stand out from what lies right around them
// at the contrast readers need of text (4.5 : 1), over a solid band of
// sine and over heavy noise, as loaded and with the power axis zoomed in on
// the noise floor, and over white, as loaded and zoomed in until the axes
// show offsets. A thin outline alone does not: over white it leaves the
// glyphs white on white a pixel off.
#include <QImage>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "ItemTree.h"
#include "PnpWindow.h"
#include "TextGeometry.h"
#include "UserRig.h"
#include "transport/EmulatorConfig.h"

namespace {

constexpr int kBound = ProgramRig::kBound;
constexpr double kReadable = 4.5;
// How far from a glyph's drawn edge what lies "right around" it reaches, px.
constexpr int kAround = 2;

double linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Relative luminance of an sRGB colour.
double luminance(QRgb c)
{
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

double contrast(double a, double b)
{
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

int difference(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

double quantile(std::vector<double> v, double q)
{
    if (v.empty())
        return NAN;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(q * v.size()))];
}

bool classIs(const QQuickItem* item, const char* name)
{
    return QString::fromLatin1(item->metaObject()->className()).startsWith(QLatin1String(name) + QLatin1Char('_'));
}

double drawnOpacity(const QQuickItem* item, const QQuickItem* ancestor)
{
    double opacity = 1;
    for (; item && item != ancestor; item = item->parentItem())
        opacity *= item->isVisible() ? item->opacity() : 0;
    return opacity;
}

// A text a reader reads over a plot: a tick label, an axis title or offset,
// a zoom button's glyph; and where on the screen its glyphs may lie.
struct Shown {
    QQuickItem* item;
    std::string name;
    QRect area;
};

// The side bar's buttons lie over the plots' right edge: what they cover is
// not read.
std::vector<Shown> textsOf(QQuickItem* view, double sideBarLeft)
{
    QRectF viewBox = view->mapRectToScene(QRectF(0, 0, view->width(), view->height()));
    viewBox.setRight(std::min(viewBox.right(), sideBarLeft));
    std::vector<QQuickItem*> items;
    descendants(view, items);
    std::vector<Shown> texts;
    auto take = [&](QQuickItem* text, const std::string& name) {
        if (!text || !isShownText(text) || drawnOpacity(text, view) < 0.5)
            return;
        const QRectF box = text->mapRectToScene(drawnRect(text));
        if (!viewBox.contains(box))
            return;
        const QRect area = box.adjusted(-kAround - 2, -kAround - 2, kAround + 2, kAround + 2)
                               .intersected(viewBox)
                               .toAlignedRect();
        texts.push_back({text, name, area});
    };
    const auto quoted = [](const QQuickItem* text) {
        return "\"" + text->property("text").toString().toStdString() + "\"";
    };
    for (QQuickItem* item : items) {
        if (classIs(item, "XTick") || classIs(item, "YTick") || classIs(item, "YLogTick")) {
            QQuickItem* label = item->property("label").value<QQuickItem*>();
            take(label, std::string(classIs(item, "XTick") ? "x" : "y") + " label " + quoted(label));
        } else if (classIs(item, "AxisLabel") || classIs(item, "AxisOffset")) {
            take(item, std::string(classIs(item, "AxisOffset") ? "offset " : "title ") + quoted(item));
        } else if (classIs(item, "AxesButtonsButton") && item->isVisible()) {
            const QString glyph = item->property("text").toString();
            take(item->property("contentItem").value<QQuickItem*>(),
                 glyph == QStringLiteral("\uf067")   ? "button plus"
                 : glyph == QStringLiteral("\uf068") ? "button minus"
                                                     : "button options");
        }
    }
    return texts;
}

struct Reading {
    std::string name;
    double glyphs = NAN;  // median luminance of the glyphs' cores
    double around = NAN;  // the brighter tenth of what lies right around them
    double mean = NAN;    // the mean of what lies right around them
    int cores = 0;
    double ratio() const { return contrast(glyphs, around); }
};

// Reads a text from two pictures of the window: as drawn (shot), and with
// the text's own glyphs drawn in the plot's background (blank), everything
// else alike. Where the two differ most lie the glyphs' cores, where they
// differ at all the glyphs with their smoothed edges; the pixels within
// kAround of those edges are what lies right around the glyphs.
Reading readText(const Shown& t, const QImage& shot, const QImage& blank)
{
    Reading r;
    r.name = t.name;
    const QRect a = t.area.intersected(shot.rect());
    int most = 0;
    for (int y = a.top(); y <= a.bottom(); ++y)
        for (int x = a.left(); x <= a.right(); ++x)
            most = std::max(most, difference(shot.pixel(x, y), blank.pixel(x, y)));
    if (most < 32)
        return r;
    std::vector<QPoint> touched;
    std::vector<double> glyphs;
    for (int y = a.top(); y <= a.bottom(); ++y)
        for (int x = a.left(); x <= a.right(); ++x) {
            const int d = difference(shot.pixel(x, y), blank.pixel(x, y));
            if (d > 8)
                touched.push_back(QPoint(x, y));
            if (d * 2 >= most)
                glyphs.push_back(luminance(shot.pixel(x, y)));
        }
    std::vector<double> around;
    double sum = 0;
    for (int y = a.top(); y <= a.bottom(); ++y)
        for (int x = a.left(); x <= a.right(); ++x) {
            if (difference(shot.pixel(x, y), blank.pixel(x, y)) > 8)
                continue;
            const bool near = std::any_of(touched.begin(), touched.end(), [&](const QPoint& c) {
                const int dx = c.x() - x;
                const int dy = c.y() - y;
                return dx * dx + dy * dy <= kAround * kAround;
            });
            if (near) {
                around.push_back(luminance(shot.pixel(x, y)));
                sum += around.back();
            }
        }
    r.cores = int(glyphs.size());
    r.glyphs = quantile(glyphs, 0.5);
    r.around = quantile(around, 0.9);
    r.mean = around.empty() ? NAN : sum / around.size();
    return r;
}

struct Case {
    const char* name;
    const char* detector;
    bool white;  // a white sheet beneath the axes instead of live traces
};

// The 200-kHz sine at 2 MS/s: a solid band across the oscilloscope; the
// same under heavy noise, which fills the oscilloscope white; and the
// brightest trace there is, white beneath every text of both plots.
const Case kCases[] = {
    {"sine", "signal=sine,rate=2000000,freq=200000,amplitude=4096,noise=20", false},
    {"noise3000", "signal=sine,rate=2000000,freq=200000,amplitude=4096,noise=3000", false},
    {"white", "rate=8000000", true},
};

// Names the case in the test's listing.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.detector;
}

class LabelContrast : public UserRig, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override
    {
        std::vector<ovusb::EmulatedDeviceSpec> devices;
        std::string error;
        ASSERT_TRUE(ovusb::parseEmulatorConfig(GetParam().detector, &devices, &error)) << error;
        backend = std::make_shared<ovusb::EmulatedBackend>(devices);
        ovusb::setBackend(backend);
    }

    // Lays a white sheet over each plot, beneath its axes, titles and
    // buttons: what the brightest trace looks like to them.
    void layWhiteSheets()
    {
        QQmlComponent sheet(engine.get());
        sheet.setData("import QtQuick 2.12\nRectangle { anchors.fill: parent; color: \"white\"; z: -1 }", QUrl());
        for (const char* id : {"oscilloview", "spectroview"}) {
            QQuickItem* item = qobject_cast<QQuickItem*>(sheet.create(qmlContext(main())));
            ASSERT_TRUE(item) << sheet.errorString().toStdString();
            item->setParent(main());
            item->setParentItem(qobject_cast<QQuickItem*>(byId(id)));
        }
    }

    // Plays until the plots have drawn a good many frames of live data,
    // then stops: the pictures then stay as they are.
    ::testing::AssertionResult acquireAndStop()
    {
        window->requestActivate();
        if (!QTest::qWaitForWindowActive(window, kBound))
            return ::testing::AssertionFailure() << "the window never became active";
        int frames = 0;
        const auto counter = QObject::connect(window, &QQuickWindow::frameSwapped, [&] { ++frames; });
        QTest::keyClick(window, Qt::Key_Space);
        const bool filled = QTest::qWaitFor(
            [&] {
                return src()->property("running").toBool() && frames >= 40 &&
                       oscilloscope()->property("nfilled").toInt() >= 3 &&
                       spectrum()->property("nfilled").toInt() >= 6;
            },
            kBound);
        QObject::disconnect(counter);
        QTest::keyClick(window, Qt::Key_Space);
        if (!filled)
            return ::testing::AssertionFailure() << "no live data reached both plots";
        if (!QTest::qWaitFor([&] { return !src()->property("running").toBool(); }, kBound))
            return ::testing::AssertionFailure() << "Space did not stop the acquisition";
        return ::testing::AssertionSuccess();
    }

    // The noise floor's height in the spectrum, in decades: the median top
    // of the trace over the columns of the plot's middle fifth, where the
    // sine has no line. The trace is grey over a waterfall without red.
    double floorDecades()
    {
        QQuickItem* plot = qobject_cast<QQuickItem*>(spectrum());
        const QImage shot = window->grabWindow();
        const QRect rect = plot->mapRectToScene(QRectF(0, 0, plot->width(), plot->height())).toAlignedRect();
        std::vector<double> tops;
        for (int x = rect.left() + rect.width() * 2 / 5; x < rect.left() + rect.width() * 3 / 5; ++x)
            for (int y = rect.top(); y <= rect.bottom(); ++y)
                if (qRed(shot.pixel(x, y)) > 40) {
                    tops.push_back(y);
                    break;
                }
        const double row = quantile(tops, 0.5);
        const double y0 = spectrum()->property("y0").toDouble();
        const double dy = spectrum()->property("dy").toDouble();
        return y0 + dy * (1 - (row - rect.top()) / rect.height());
    }

    // Whether each halo has followed its text: made for a text that shows,
    // gone for one that is hidden.
    bool halosSettled()
    {
        std::vector<QQuickItem*> items;
        descendants(window->contentItem(), items);
        return std::all_of(items.begin(), items.end(), [](QQuickItem* item) {
            return !classIs(item, "TextHalo") || item->property("shown") == item->property("wanted");
        });
    }

    // Every text's contrast in both plot views, from one picture as drawn
    // and one with the texts' glyphs in their plot's background.
    std::vector<Reading> readAll(const QString& shotName)
    {
        // The pointer over the oscilloscope's trace, away from both axes:
        // no axis highlighted.
        QQuickItem* scope = qobject_cast<QQuickItem*>(byId("oscilloview"));
        QTest::mouseMove(window, scope->mapToScene(QPointF(scope->width() / 2, scope->height() / 3)).toPoint());
        // Laid out as drawn, with the halos of the texts shown made.
        window->grabWindow();
        EXPECT_TRUE(QTest::qWaitFor([&] { return halosSettled(); }, kBound));
        std::vector<std::pair<Shown, QColor>> texts;
        const double sideBarLeft = qobject_cast<QQuickItem*>(byId("sidebar"))->mapToScene(QPointF(0, 0)).x();
        for (const char* id : {"oscilloview", "spectroview"}) {
            QQuickItem* view = qobject_cast<QQuickItem*>(byId(id));
            const QColor backing = view->property("backing").value<QColor>();
            for (Shown t : textsOf(view, sideBarLeft)) {
                t.name = std::string(view == scope ? "oscilloscope " : "spectrum ") + t.name;
                texts.emplace_back(t, backing);
            }
        }
        const QImage shot = window->grabWindow().convertToFormat(QImage::Format_RGB32);
        std::vector<QColor> kept;
        for (auto& [t, backing] : texts) {
            kept.push_back(t.item->property("color").value<QColor>());
            t.item->setProperty("color", backing);
        }
        const QImage blank = window->grabWindow().convertToFormat(QImage::Format_RGB32);
        for (size_t i = 0; i < texts.size(); ++i)
            texts[i].first.item->setProperty("color", kept[i]);
        shot.save(QStringLiteral(TESSIVANE_SCREENSHOT_DIR "/%1.png").arg(shotName));
        std::vector<Reading> readings;
        for (const auto& [t, backing] : texts)
            readings.push_back(readText(t, shot, blank));
        return readings;
    }
};

}  // namespace

TEST_P(LabelContrast, AxisTextsAndButtonsReadOverTheTrace)
{
    start();
    ASSERT_TRUE(src()->property("connected").toBool());
    if (GetParam().white)
        layWhiteSheets();
    const QSize screens[] = {{1920, 1080}, {1280, 720}, {1024, 768}};
    for (const QSize& screen : screens) {
        const QSize size = PnpWindow::initialGeometry(screen).size();
        window->resize(size);
        QQuickItem* spectroview = qobject_cast<QQuickItem*>(byId("spectroview"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return spectroview->width() == size.width(); }, kBound));
        // Live traces as loaded and with the power axis zoomed in on the
        // noise floor; the white sheet as loaded and zoomed in until the
        // value and frequency axes show an offset.
        const std::vector<std::string> zooms = GetParam().white ? std::vector<std::string>{"loaded", "offsets"}
                                                                : std::vector<std::string>{"loaded", "floor"};
        for (const std::string& zoom : zooms) {
            if (zoom == "floor") {
                // One decade around the top of the noise floor, whose
                // ragged band then runs through the labels.
                const double floor = floorDecades() - 0.3;
                ASSERT_TRUE(std::isfinite(floor));
                eval(main(), QStringLiteral("spectroview.setYWindow({ fraction: (spectroview.flicker.ymax - %1) / "
                                            "(spectroview.flicker.ymax - spectroview.flicker.ymin), span: 1 })")
                                 .arg(floor));
                ASSERT_TRUE(QTest::qWaitFor([&] { return spectrum()->property("dy").toDouble() == 1; }, kBound));
            } else if (zoom == "offsets") {
                eval(main(), QStringLiteral("oscilloview.setYWindow({ fraction: 0.1, span: 2e-9 }); "
                                            "spectroview.setXWindow({ fraction: 0.37, span: 0.0004 })"));
                ASSERT_TRUE(QTest::qWaitFor(
                    [&] {
                        return oscilloscope()->property("dy").toDouble() == 2e-9 &&
                               spectrum()->property("dx").toDouble() == 0.0004;
                    },
                    kBound));
            } else {
                eval(main(), QStringLiteral("spectroview.setYWindow({ fraction: 0.65, span: 20 }); "
                                            "spectroview.setXWindow({ fraction: 0.5, span: 1 }); "
                                            "oscilloview.resetZoom()"));
                ASSERT_TRUE(QTest::qWaitFor(
                    [&] {
                        return spectrum()->property("dy").toDouble() == 20 &&
                               spectrum()->property("dx").toDouble() == 1;
                    },
                    kBound));
            }
            if (!GetParam().white) {
                ASSERT_TRUE(acquireAndStop());
            }
            const std::string where = std::string(GetParam().name) + ", " + std::to_string(screen.width()) + "x" +
                                      std::to_string(screen.height()) + " screen (" + std::to_string(size.width()) +
                                      "x" + std::to_string(size.height()) + "), " + zoom;
            SCOPED_TRACE(where);
            const std::vector<Reading> readings =
                readAll(QStringLiteral("label-contrast-%1-%2-%3")
                            .arg(QLatin1String(GetParam().name))
                            .arg(screen.width())
                            .arg(QString::fromStdString(zoom)));
            EXPECT_GE(readings.size(), 10u);
            for (const Reading& r : readings) {
                std::printf("%s: %s glyphs %.3f around %.3f (mean %.3f): %.1f : 1\n", where.c_str(), r.name.c_str(),
                            r.glyphs, r.around, r.mean, r.ratio());
                EXPECT_GE(r.cores, 1) << r.name << ": no glyphs found";
                EXPECT_GE(r.ratio(), kReadable) << r.name;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Traces, LabelContrast, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });
