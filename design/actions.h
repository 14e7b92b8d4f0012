#pragma once

#include "design/failure.h"

#include <string>
#include <vector>

namespace design {

enum class FormId { Form1, Form2, Form3 };

// One thing a handler does to the forms, in the order it does it. A calculation
// yields the whole list; the form handlers only replay it.
struct Action {
    enum class Kind {
        Message,    // show `text` in an OK-only "KRV_Project" box and wait for it
        Load,       // load `form` hidden if it is not loaded
        SetText,    // write `text` into text box `control` of `form`
        SetVisible, // show or hide `control` of `form`
        Show,       // show `form` modeless, in front
        Fail,       // the arithmetic failed: nothing after this; `cause` says why
    };

    Kind kind;
    FormId form = FormId::Form1;
    std::string control;
    std::string text;
    bool visible = false;
    Cause cause{}; // meaningful only for Fail

    bool operator==(const Action& other) const;
};

using Actions = std::vector<Action>;

Action MessageAction(std::string text);
Action LoadAction(FormId form);
Action SetTextAction(FormId form, std::string control, std::string text);
Action SetVisibleAction(FormId form, std::string control, bool visible);
Action ShowAction(FormId form);
Action FailAction(Cause cause);

} // namespace design
