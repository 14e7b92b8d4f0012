// Pictures of the three forms for a look by eye:
//   forms_screenshots [output directory]
// writes form1.png, form2.png, form3.png as the forms are first shown, then
// *_example.png with the straight-highway worked example typed in and both
// calculations run, report.pdf with its printed page, and form3_Picture3/4/5.png
// with each sketch figure shown.
// Runs without a desktop (offscreen) unless a display is named.
#include "gui_fixture.h"

#include "app/forms.h"
#include "app/print_handler.h"
#include "app/runtime.h"
#include "tests/design/worked_examples.h"
#include "tests/report/answering_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>

namespace {

int failures = 0;

void Shoot(QApplication& application, const QDir& out, design::FormId id, const QString& file) {
    application.processEvents();
    const QString path = out.filePath(file);
    // A form holds a few dozen colours: a palette keeps the file small enough to
    // keep beside the README.
    const QImage picture = app::TheForm(id).grab().toImage().convertToFormat(
        QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    if (!picture.save(path)) {
        std::fprintf(stderr, "forms_screenshots: cannot write %s\n", qPrintable(path));
        ++failures;
        return;
    }
    std::printf("%s\n", qPrintable(path));
}

void Type(app::FormBase& form, const char* box, const char* text) {
    form.Control<QLineEdit>(QString::fromLatin1(box))->setText(QString::fromLatin1(text));
}

void Click(app::FormBase& form, const char* button) {
    form.Control<QAbstractButton>(QString::fromLatin1(button))->click();
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    app::InitApplication(application);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "forms_screenshots: cannot make %s\n", qPrintable(out.path()));
        return 1;
    }
    // Messages go to the terminal instead of waiting for a click.
    app::SetMessageHandler(
        [](const QString& text) { std::printf("message: %s\n", qPrintable(text)); });

    using design::FormId;
    for (const auto& [id, file] :
         {std::pair{FormId::Form1, "form1.png"}, std::pair{FormId::Form2, "form2.png"},
          std::pair{FormId::Form3, "form3.png"}}) {
        app::ShowForm(id);
        Shoot(application, out, id, QString::fromLatin1(file));
    }

    // The straight-highway worked example, then the final calculation.
    app::Form1& form1 = app::TheForm1();
    Type(form1, "txtPro", "KRV-2026-01");
    GuiTest::Enter(design::examples::Straight());
    if (::testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed())
        ++failures; // a box or option missing: the pictures would not show the example
    Click(form1, "Calculate");
    Type(app::TheForm2(), "txtLa", "28");
    Type(app::TheForm2(), "txtLWA", "100");
    Shoot(application, out, FormId::Form1, QStringLiteral("form1_example.png"));
    Shoot(application, out, FormId::Form2, QStringLiteral("form2_example.png"));
    Click(app::TheForm2(), "Command1");
    Click(app::TheForm3(), "cmdSketch");
    Shoot(application, out, FormId::Form3, QStringLiteral("form3_example.png"));

    // The report of the worked example, printed from the forms to a PDF file.
    report_test::AnsweringDialog dialog(out.filePath(QStringLiteral("report.pdf")));
    app::SetPrinterDialog(&dialog);
    Click(app::TheForm3(), "cmdPrinter");
    app::SetPrinterDialog(nullptr);
    std::printf("%s\n", qPrintable(dialog.file));

    // Each sketch figure in its box.
    app::FormBase& form3 = app::TheForm3();
    for (const char* picture : {"Picture3", "Picture4", "Picture5"}) {
        for (const char* other : {"Picture3", "Picture4", "Picture5"})
            form3.Control(QString::fromLatin1(other))->setVisible(other == picture);
        Shoot(application, out, FormId::Form3,
              QStringLiteral("form3_%1.png").arg(QLatin1String(picture)));
    }
    return failures == 0 ? 0 : 1;
}
