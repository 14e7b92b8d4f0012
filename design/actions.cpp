/*
 * Builds the actions that a handler replays. Each factory starts from Make and fills in only the
 * fields its kind uses; the others keep their defaults, which lets two actions built alike compare
 * equal.
 */
#include "design/actions.h"

#include <utility>

namespace design {

namespace {

// Members not named stay at their defaults (a brace list naming only the kind
// trips -Wmissing-field-initializers).
Action Make(Action::Kind kind) {
    // `kind` has no default initialiser and is indeterminate until the next line sets it.
    Action a;
    a.kind = kind;
    return a;
}

} // namespace

// Compares fields the kind does not use as well, so a stray value in one makes two actions differ.
bool Action::operator==(const Action& other) const {
    return kind == other.kind && form == other.form && control == other.control &&
           text == other.text && visible == other.visible && cause == other.cause;
}

Action MessageAction(std::string text) {
    Action a = Make(Action::Kind::Message);
    a.text = std::move(text);
    return a;
}

Action LoadAction(FormId form) {
    Action a = Make(Action::Kind::Load);
    a.form = form;
    return a;
}

// The strings come by value and are moved in, so a temporary is not copied.
Action SetTextAction(FormId form, std::string control, std::string text) {
    Action a = Make(Action::Kind::SetText);
    a.form = form;
    a.control = std::move(control);
    a.text = std::move(text);
    return a;
}

Action SetVisibleAction(FormId form, std::string control, bool visible) {
    Action a = Make(Action::Kind::SetVisible);
    a.form = form;
    a.control = std::move(control);
    a.visible = visible;
    return a;
}

Action ShowAction(FormId form) {
    Action a = Make(Action::Kind::Show);
    a.form = form;
    return a;
}

Action FailAction(Cause cause) {
    Action a = Make(Action::Kind::Fail);
    a.cause = cause;
    return a;
}

} // namespace design
