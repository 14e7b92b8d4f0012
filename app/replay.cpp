#include "app/replay.h"

#include "app/effect_targets.h"
#include "app/forms.h"
#include "app/runtime.h"

#include <QLineEdit>

namespace app {

namespace {

// The control the effect table names, on its form, loading the form as any
// reference to it does; a form without it stops the program, naming it.
template <class W> W& Required(const ControlTarget& target) {
    return TheForm(target.form).Required<W>(QString::fromLatin1(target.control));
}

} // namespace

void Replay(const design::Effects& effects) {
    for (const design::Effect& effect : effects) {
        switch (effect.kind) {
        case design::Effect::Kind::Warn:
            MsgBox(QString::fromUtf8(design::WarningText(effect.warning)));
            break;
        case design::Effect::Kind::Load:
            LoadForm(effect.form);
            break;
        case design::Effect::Kind::Write:
            Required<QLineEdit>(TargetOf(effect.box)).setText(QString::fromStdString(effect.text));
            break;
        case design::Effect::Kind::SetVisible:
            Required<QWidget>(TargetOf(effect.toggle)).setVisible(effect.visible);
            break;
        case design::Effect::Kind::Show:
            ShowForm(effect.form);
            break;
        case design::Effect::Kind::Fail:
            MsgBox(QString::fromStdString(design::FailureMessage(effect.cause)));
            return;
        }
    }
}

} // namespace app
