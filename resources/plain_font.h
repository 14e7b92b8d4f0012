#pragma once

#include <QFont>
#include <QString>

namespace figures {

// A font that takes nothing from the application's font: every attribute is set
// here, so no painter or widget can fill one in from the forms' font (whose letters
// stand at 95% spacing to fit their controls). Upright, regular weight, normal
// letter and word spacing, sized at `pointSize`; a caller may set a pixel size or
// the weight afterwards, which leaves the font as fully set as before.
QFont PlainFont(const QString& family, QFont::StyleHint hint, double pointSize);

} // namespace figures
