#include <QApplication>

#include <gtest/gtest.h>

#include "app/runtime.h"

int main(int argc, char* argv[]) {
    // The forms need a GUI application; without a desktop they draw offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    app::InitApplication(application);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
