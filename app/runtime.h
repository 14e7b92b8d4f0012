#pragma once

#include "app/layout.h"

#include <QFont>
#include <QPalette>
#include <QString>

#include <functional>

class QApplication;

// The services the form handlers stand on besides the forms themselves (forms.h):
// the message box, the end of the program, fonts and system colours.
namespace app {

// Shows `text` in the application-modal OK-only box captioned "KRV_Project",
// without an icon, and returns when the user has closed it. Every message of
// the program, warnings and failures alike, goes through here.
void MsgBox(const QString& text);

// Ends the program at once: no form is closed and no close event runs.
void EndProgram();

// Seams for the tests: a replacement receives each message (or the end of the
// program) in place of the real box (or the real end). An empty function puts
// the real one back. Each returns the one it replaces.
using MessageHandler = std::function<void(const QString& text)>;
MessageHandler SetMessageHandler(MessageHandler handler);
using EndProgramHandler = std::function<void()>;
EndProgramHandler SetEndProgramHandler(EndProgramHandler handler);

// The face of every caption and text box of the forms: Liberation Sans, from
// Debian's fonts-liberation, set 5% narrower (see FontOf), keeps each caption
// within the width its layout gives it.
inline constexpr char kFontFamily[] = "Liberation Sans";
QFont FontOf(FontKind kind);

// The palette role that stands for a system colour of the desktop's scheme.
QPalette::ColorRole RoleOf(Colour colour);

// Sets the style, font and palette that the fixed layouts are drawn for.
void InitApplication(QApplication& app);

} // namespace app
