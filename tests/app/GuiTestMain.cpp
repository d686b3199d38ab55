#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // The settings store of the program, kept in the test's own folder.
    QGuiApplication::setOrganizationName(QStringLiteral("Orvantec Inc."));
    QGuiApplication::setApplicationName(QStringLiteral("Tessivane"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
