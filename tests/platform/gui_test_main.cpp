#include <QGuiApplication>

#include <gtest/gtest.h>

#include <cstdlib>

// Fonts need a GUI application; without a display, the offscreen platform serves.
int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
