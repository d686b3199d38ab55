#include <QGuiApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // The settings store of the program, kept in a folder of this test
    // program's own: the tests run side by side, and a language one of them
    // picks would otherwise start another one's program in that language.
    QGuiApplication::setOrganizationName(QStringLiteral("Orvantec Inc."));
    QGuiApplication::setApplicationName(QStringLiteral("Tessivane"));
    QTemporaryDir settings;
    if (settings.isValid())
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
