// Grabs each of the three forms, as first shown, into a PNG for a look by eye:
//   forms_screenshots [output directory]
// Runs without a desktop under QT_QPA_PLATFORM=offscreen.
#include "app/forms.h"
#include "app/runtime.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    app::InitApplication(application);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());

    int failures = 0;
    const struct {
        design::FormId id;
        const char* file;
    } shots[] = {{design::FormId::Form1, "form1.png"},
                 {design::FormId::Form2, "form2.png"},
                 {design::FormId::Form3, "form3.png"}};
    for (const auto& shot : shots) {
        app::ShowForm(shot.id);
        application.processEvents();
        const QString path = out.filePath(QString::fromLatin1(shot.file));
        if (!app::TheForm(shot.id).grab().save(path)) {
            std::fprintf(stderr, "forms_screenshots: cannot write %s\n", qPrintable(path));
            ++failures;
        } else {
            std::printf("%s\n", qPrintable(path));
        }
    }
    // Form3 once more with each sketch figure in its box.
    app::FormBase& form3 = app::TheForm3();
    for (const char* picture : {"Picture3", "Picture4", "Picture5"}) {
        for (const char* other : {"Picture3", "Picture4", "Picture5"})
            form3.Control(QString::fromLatin1(other))->setVisible(other == picture);
        application.processEvents();
        const QString path =
            out.filePath(QStringLiteral("form3_%1.png").arg(QLatin1String(picture)));
        if (!form3.grab().save(path)) {
            std::fprintf(stderr, "forms_screenshots: cannot write %s\n", qPrintable(path));
            ++failures;
        } else {
            std::printf("%s\n", qPrintable(path));
        }
    }
    return failures == 0 ? 0 : 1;
}
