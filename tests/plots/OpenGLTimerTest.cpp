#include "OpenGLTimer.h"

#include "MessageLog.h"

#include <gtest/gtest.h>

TEST(OpenGLTimer, WithoutOpenGLItStaysInert)
{
    MessageLog log;
    OpenGLTimer timer;
    timer.initTimer();  /* no context is current here */
    EXPECT_TRUE(log.criticals().contains("opengltimer: failed to get opengl 3.3 functions"));
    EXPECT_FALSE(timer.timerActive());
    for (int i = 0; i < 12; ++i)
        timer.setTimer("mark");
    EXPECT_TRUE(timer.getIntervals().isEmpty());
    EXPECT_TRUE(timer.timerLabels().isEmpty());
    /* No warning about too many marks: an inert timer keeps none. */
    EXPECT_TRUE(log.warnings().isEmpty());
}
