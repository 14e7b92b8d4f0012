#include "app/replay.h"

#include "app/forms.h"
#include "app/runtime.h"

#include "design/calculations.h"

#include <QLineEdit>

namespace app {

void Replay(const design::Actions& actions) {
    for (const design::Action& action : actions) {
        const QString control = QString::fromStdString(action.control);
        switch (action.kind) {
        case design::Action::Kind::Message:
            MsgBox(QString::fromStdString(action.text));
            break;
        case design::Action::Kind::Load:
            LoadForm(action.form);
            break;
        case design::Action::Kind::SetText:
            if (auto* box = TheForm(action.form).Control<QLineEdit>(control))
                box->setText(QString::fromStdString(action.text));
            else
                qWarning("No text box %s to write into", qPrintable(control));
            break;
        case design::Action::Kind::SetVisible:
            if (auto* widget = TheForm(action.form).Control(control))
                widget->setVisible(action.visible);
            else
                qWarning("No control %s to show or hide", qPrintable(control));
            break;
        case design::Action::Kind::Show:
            ShowForm(action.form);
            break;
        case design::Action::Kind::Fail:
            MsgBox(QString::fromStdString(design::FailureMessage(action.cause)));
            return;
        }
    }
}

} // namespace app
