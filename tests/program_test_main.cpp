#include "app/runtime.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

QtMessageHandler qtHandler = nullptr;

// The offscreen platform says on every show that it cannot raise a window;
// that is the platform, not the forms, so it is left out of the test output.
void Filter(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith(QLatin1String("This plugin does not support")))
        return;
    qtHandler(type, context, text);
}

} // namespace

int main(int argc, char* argv[]) {
    // The forms, the page and the figures are tested under the application as the
    // program sets it up (style, fonts); without a desktop they draw offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qtHandler = qInstallMessageHandler(Filter);
    QApplication application(argc, argv);
    app::InitApplication(application);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
