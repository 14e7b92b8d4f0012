#include "gui_fixture.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

void GuiTest::SetUp() {
    app::UnloadAllForms();
    previousMessages_ = app::SetMessageHandler([this](const QString& text) { messages << text; });
    previousEnd_ = app::SetEndProgramHandler([this] { ++endProgramCalls; });
    watchdog_.setInterval(50);
    QObject::connect(&watchdog_, &QTimer::timeout, [this] { Watch(); });
    watchdog_.start();
}

void GuiTest::TearDown() {
    watchdog_.stop();
    app::SetMessageHandler(previousMessages_);
    app::SetEndProgramHandler(previousEnd_);
    app::UnloadAllForms();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void GuiTest::Watch() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    if (expectDialog) {
        expectDialog(*modal);
        expectDialog = nullptr;
    } else {
        ADD_FAILURE() << "unexpected modal dialog \"" << modal->windowTitle().toStdString() << "\"";
    }
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->done(QDialog::Rejected);
    else
        modal->close();
}

void GuiTest::Type(app::FormBase& form, const char* box, const QString& text) {
    auto* edit = form.Control<QLineEdit>(QString::fromLatin1(box));
    ASSERT_NE(edit, nullptr) << box;
    QTest::keyClicks(edit, text);
}

void GuiTest::Click(app::FormBase& form, const char* button) {
    auto* widget = form.Control<QAbstractButton>(QString::fromLatin1(button));
    ASSERT_NE(widget, nullptr) << button;
    ASSERT_TRUE(widget->isVisibleTo(&form)) << button;
    QTest::mouseClick(widget, Qt::LeftButton);
}

QString GuiTest::TextOf(app::FormBase& form, const char* box) {
    auto* edit = form.Control<QLineEdit>(QString::fromLatin1(box));
    EXPECT_NE(edit, nullptr) << box;
    return edit ? edit->text() : QString();
}

bool GuiTest::IsShown(app::FormBase& form, const char* control) {
    QWidget* widget = form.Control(QString::fromLatin1(control));
    EXPECT_NE(widget, nullptr) << control;
    return widget && widget->isVisibleTo(&form);
}

void GuiTest::Activate(app::FormBase& form) {
    form.show();
    form.activateWindow();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
}

void Enter(const Form1Entry& entry) {
    app::Form1& form1 = app::TheForm1();
    const std::pair<const char*, const char*> boxes[] = {
        {"Text1", entry.Text1}, {"Text2", entry.Text2},  {"Text3", entry.Text3},
        {"Text6", entry.Text6}, {"Text4", entry.Text4},  {"Text5", entry.Text5},
        {"Text7", entry.Text7}, {"txtRad", entry.txtRad}};
    for (const auto& [box, text] : boxes)
        if (*text)
            QTest::keyClicks(form1.Control<QLineEdit>(QString::fromLatin1(box)),
                             QString::fromLatin1(text));
    for (const char* option : entry.options)
        QTest::mouseClick(form1.Control<QRadioButton>(QString::fromLatin1(option)), Qt::LeftButton);
}
