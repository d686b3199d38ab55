#include <QGuiApplication>
#include <QSurfaceFormat>

#include <gtest/gtest.h>

/* The program's surface: OpenGL 3.3 core with a 24-bit depth buffer. */
int main(int argc, char** argv)
{
    QSurfaceFormat format;
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(24);
    QSurfaceFormat::setDefaultFormat(format);
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
