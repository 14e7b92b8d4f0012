#include "app/runtime.h"

#include "app/texts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QStyleFactory>

#include <utility>

namespace app {

namespace {
MessageHandler& messageHandler() {
    static MessageHandler handler;
    return handler;
}
EndProgramHandler& endProgramHandler() {
    static EndProgramHandler handler;
    return handler;
}
} // namespace

void MsgBox(const QString& text) {
    if (const MessageHandler& handler = messageHandler()) {
        handler(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kApplicationTitle), text,
                    QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    // A plain OK, without the tick that some styles put on dialog buttons.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.exec();
}

void EndProgram() {
    if (const EndProgramHandler& handler = endProgramHandler()) {
        handler();
        return;
    }
    // Leaves the event loop without closing a window; main() then returns.
    QCoreApplication::exit(0);
}

MessageHandler SetMessageHandler(MessageHandler handler) {
    return std::exchange(messageHandler(), std::move(handler));
}

EndProgramHandler SetEndProgramHandler(EndProgramHandler handler) {
    return std::exchange(endProgramHandler(), std::move(handler));
}

QFont FontOf(FontKind kind) {
    // The forms' 8.25, 9.75 and 12 pt at 96 dpi are 11, 13 and 16 pixels; pixel
    // sizes keep the captions in step with the twips layout on any screen.
    QFont font(QString::fromUtf8(kFontFamily));
    font.setStyleHint(QFont::SansSerif);
    // The captions' widths assume a face 5% narrower than Liberation Sans: 95%
    // letter spacing keeps every caption, "Y=Offset (AT)" and the wrapped lines
    // of the layout diagram included, within its control.
    font.setLetterSpacing(QFont::PercentageSpacing, 95);
    switch (kind) {
    case FontKind::Form:
        font.setPixelSize(11);
        break;
    case FontKind::Medium:
        font.setPixelSize(13);
        break;
    case FontKind::MediumBold:
        font.setPixelSize(13);
        font.setBold(true);
        break;
    case FontKind::LargeBold:
        font.setPixelSize(16);
        font.setBold(true);
        break;
    }
    return font;
}

QPalette::ColorRole RoleOf(Colour colour) {
    switch (colour) {
    case Colour::AppWorkspace:
        return QPalette::Dark;
    case Colour::Menu:
        return QPalette::Button;
    case Colour::Window:
        return QPalette::Base;
    case Colour::Highlight:
        return QPalette::Highlight;
    case Colour::Default:
    case Colour::White:
    case Colour::FrameBackground:
        break;
    }
    return QPalette::Window;
}

void InitApplication(QApplication& app) {
    // The layouts are fixed to the pixel: a compact style that every desktop has.
    // The colours stay those of the desktop's scheme.
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    app.setFont(FontOf(FontKind::Form));
    app.setApplicationName(QString::fromUtf8(kApplicationTitle));
}

} // namespace app
