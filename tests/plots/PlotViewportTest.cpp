/*
 * Checks the conversion of a scene rectangle, with y counted down from the top, into device pixels
 * counted up from the window's bottom.
 */
#include "PlotViewport.h"

#include <gtest/gtest.h>

TEST(PlotViewport, FromTheSceneRectangleFlippedToTheBottom)
{
    struct Case {
        const char* what;
        QRectF scene;
        int windowHeight;
        qreal ratio;
        PlotViewport expected;
    };
    // For the fractions, y is (300 - 20.2 - 50.5) * 1.5 = 343.95, cut to 343; the width is 100.9 *
    // 1.5 = 151.35, cut to 151.
    const Case cases[] = {
        {"whole window", {0, 0, 400, 300}, 300, 1.0, {0, 0, 400, 300}},
        {"ratio 2 at the bottom-left corner", {0, 100, 300, 200}, 300, 2.0, {0, 0, 600, 400}},
        {"top-right quarter", {200, 0, 200, 150}, 300, 1.0, {200, 150, 200, 150}},
        {"fractions truncated", {10.7, 20.2, 100.9, 50.5}, 300, 1.5, {16, 343, 151, 75}},
        {"zero width", {10, 10, 0, 100}, 300, 1.0, {10, 190, 0, 100}},
    };
    for (const Case& c : cases) {
        const PlotViewport v = PlotViewport::fromScene(c.scene, c.windowHeight, c.ratio);
        EXPECT_EQ(v.x, c.expected.x) << c.what;
        EXPECT_EQ(v.y, c.expected.y) << c.what;
        EXPECT_EQ(v.width, c.expected.width) << c.what;
        EXPECT_EQ(v.height, c.expected.height) << c.what;
    }
    // One side of zero is enough to make it empty.
    EXPECT_TRUE(PlotViewport::fromScene({10, 10, 0, 100}, 300, 1.0).isEmpty());
    EXPECT_FALSE(PlotViewport::fromScene({10, 10, 1, 1}, 300, 1.0).isEmpty());
}
