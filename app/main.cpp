#include "app/forms.h"
#include "app/runtime.h"

#include <QApplication>
#include <QList>
#include <QPair>

#include <cstdio>
#include <cstdlib>

namespace {

// What Qt says while it connects to the display, held back until it is clear
// whether there is one.
QtMessageHandler qtHandler = nullptr;
QList<QPair<QtMsgType, QString>>* heldBack = nullptr;

// Qt ends a program that cannot open its display with a fatal message and an
// abort; a designer gets one line that says why, and an error status.
void WhileConnecting(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fputs("krv: cannot open the display: KRV_Project needs an X11 or Wayland desktop "
                   "to show its forms\n",
                   stderr);
        std::_Exit(1);
    }
    if (heldBack)
        heldBack->append({type, text});
    else
        qtHandler(type, context, text);
}

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

} // namespace

int main(int argc, char* argv[]) {
    if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY") && !IsSet("QT_QPA_PLATFORM")) {
        std::fputs("krv: no display found: KRV_Project needs an X11 or Wayland desktop to show "
                   "its forms\n",
                   stderr);
        return 1;
    }

    QList<QPair<QtMsgType, QString>> messages;
    heldBack = &messages;
    qtHandler = qInstallMessageHandler(WhileConnecting);
    QApplication application(argc, argv);
    qInstallMessageHandler(qtHandler);
    heldBack = nullptr;
    for (const auto& [type, text] : messages)
        qtHandler(type, QMessageLogContext(), text);

    app::InitApplication(application);
    app::ShowForm(design::FormId::Form1);
    const int status = application.exec();
    // "Exit" leaves the loop with the forms still open: they go with the program,
    // without a close event, before the application object does.
    app::UnloadAllForms();
    return status;
}
