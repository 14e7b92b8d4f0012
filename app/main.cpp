#include "app/forms.h"
#include "app/runtime.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    // Without a desktop Qt would abort on its own; say why in one line instead.
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    if (!set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("QT_QPA_PLATFORM")) {
        std::fputs("krv: no display found: KRV_Project needs an X11 or Wayland desktop to show "
                   "its forms\n",
                   stderr);
        return 1;
    }

    QApplication application(argc, argv);
    app::InitApplication(application);
    app::ShowForm(design::FormId::Form1);
    return application.exec();
}
