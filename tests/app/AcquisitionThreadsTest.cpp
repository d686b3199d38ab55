// The acquisition threads of the program's scene, as the end of main() looks
// for them: found below the scene's root while they run, and none once the
// main view has stopped and joined them.
#include <QVariant>

#include "AcquisitionThreads.h"
#include "ProgramRig.h"

class AcquisitionThreadsTest : public ProgramRig {};

TEST_F(AcquisitionThreadsTest, FoundBelowTheSceneWhileTheyRun)
{
    backend->plug(playedDetector());
    start();
    EXPECT_EQ(AcquisitionThreads::stillRunning(engine->rootObjects()), 0);
    ASSERT_TRUE(playOnSpaceUntilBothPlotsFill());
    EXPECT_EQ(AcquisitionThreads::stillRunning(engine->rootObjects()), 2) << "the source and the FFT thread";
    QVariant ended;
    ASSERT_TRUE(QMetaObject::invokeMethod(main(), "stopAndJoin", Q_RETURN_ARG(QVariant, ended)));
    EXPECT_TRUE(ended.toBool());
    EXPECT_EQ(AcquisitionThreads::stillRunning(engine->rootObjects()), 0);
    EXPECT_EQ(AcquisitionThreads::stillRunning({nullptr}), 0);
}
