#pragma once

#include <QFont>
#include <QString>

namespace figures {

// A font that takes nothing from the application's font: every attribute is set
// here, so no painter or widget can fill one in from the forms' font (whose letters
// stand at 95% spacing to fit their controls). Upright, regular weight, normal
// letter and word spacing, the face's own width. The caller sets the size, in
// points or pixels, and may set the weight.
QFont PlainFont(const QString& family, QFont::StyleHint hint);

} // namespace figures
