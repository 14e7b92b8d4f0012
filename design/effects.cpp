/*
 * Builds the entries of an effect list, one function per kind. Each starts from Make, which sets
 * the kind and leaves the rest at defaults, then fills in only the members that kind uses.
 */
#include "design/effects.h"

#include <utility>

namespace design {

namespace {

// Members not named stay at their defaults (a brace list naming only the kind
// trips -Wmissing-field-initializers).
Effect Make(Effect::Kind kind) {
    Effect e;
    e.kind = kind;
    return e;
}

} // namespace

bool Effect::operator==(const Effect& other) const {
    // Compares members the kind does not use as well; this works because the builders leave those
    // at their defaults. A new member must be added here too.
    return kind == other.kind && warning == other.warning && form == other.form &&
           box == other.box && toggle == other.toggle && visible == other.visible &&
           cause == other.cause && text == other.text;
}

Effect WarnEffect(Warning warning) {
    Effect e = Make(Effect::Kind::Warn);
    e.warning = warning;
    return e;
}

Effect LoadEffect(FormId form) {
    Effect e = Make(Effect::Kind::Load);
    e.form = form;
    return e;
}

Effect WriteEffect(Box box, std::string text) {
    Effect e = Make(Effect::Kind::Write);
    e.box = box;
    // The text is taken by value, so moving it avoids a second copy.
    e.text = std::move(text);
    return e;
}

Effect SetVisibleEffect(Toggle toggle, bool visible) {
    Effect e = Make(Effect::Kind::SetVisible);
    e.toggle = toggle;
    e.visible = visible;
    return e;
}

Effect ShowEffect(FormId form) {
    Effect e = Make(Effect::Kind::Show);
    e.form = form;
    return e;
}

Effect FailEffect(Cause cause) {
    Effect e = Make(Effect::Kind::Fail);
    e.cause = cause;
    return e;
}

} // namespace design
