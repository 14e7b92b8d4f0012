/*
 * Keeps at most one current instance of each window in a slot chosen by its id, creating it on
 * first reference and forgetting it once it is closed. The slots are guarded pointers that turn
 * null when their widget is destroyed, so a null slot is the one sign of a form that is not
 * loaded.
 */
#include "app/forms.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>

#include <array>

namespace app {

namespace {

std::array<QPointer<FormBase>, 3>& Instances() {
    static std::array<QPointer<FormBase>, 3> instances;
    return instances;
}

QPointer<FormBase>& Slot(design::FormId id) {
    // The id is used directly as the index, so the ids must have the values 0 to 2.
    return Instances()[static_cast<size_t>(id)];
}

const char* FormName(design::FormId id) {
    switch (id) {
    case design::FormId::Form1:
        return "Form1";
    case design::FormId::Form2:
        return "Form2";
    case design::FormId::Form3:
        return "Form3";
    }
    return "a form";
}

FormBase* Create(design::FormId id) {
    switch (id) {
    case design::FormId::Form1:
        return new Form1;
    case design::FormId::Form2:
        return new Form2;
    case design::FormId::Form3:
        return new Form3;
    }
    // TheForm dereferences the result, so a new form needs a case above as well as a slot.
    return nullptr;
}

} // namespace

FormBase::FormBase(design::FormId id) : QWidget(nullptr), id_(id) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
}

QString FormBase::Text(const QString& textBox) const {
    return Required<QLineEdit>(textBox).text();
}

bool FormBase::Chosen(const QString& option) const {
    return Required<QRadioButton>(option).isChecked();
}

void FormBase::NoSuchControl(const QString& name, const char* kind) const {
    qFatal("%s has no %s named \"%s\"", FormName(id_), kind, qPrintable(name));
}

void FormBase::closeEvent(QCloseEvent* event) {
    // The base class runs first, since the test below needs its verdict on the event. Comparing
    // the slot with this form keeps a newer instance registered if an old one is closed again.
    QWidget::closeEvent(event);
    // Closed is unloaded: from now on a reference creates the form afresh, even
    // before Qt has deleted this one.
    if (event->isAccepted() && Slot(id_) == this)
        Slot(id_) = nullptr;
}

FormBase& TheForm(design::FormId id) {
    QPointer<FormBase>& slot = Slot(id);
    // The slot is filled only after the constructor returns, so a form's constructor must not ask
    // for its own form here: it would create another without end.
    if (!slot)
        slot = Create(id);
    return *slot;
}

Form1& TheForm1() {
    return static_cast<Form1&>(TheForm(design::FormId::Form1));
}
Form2& TheForm2() {
    return static_cast<Form2&>(TheForm(design::FormId::Form2));
}
Form3& TheForm3() {
    return static_cast<Form3&>(TheForm(design::FormId::Form3));
}

bool IsLoaded(design::FormId id) {
    return !Slot(id).isNull();
}

void LoadForm(design::FormId id) {
    TheForm(id);
}

void ShowForm(design::FormId id) {
    FormBase& form = TheForm(id);
    form.show();
    form.raise();
    form.activateWindow();
}

void UnloadAllForms() {
    // Deleting null does nothing, and each slot clears itself as its form is destroyed.
    for (QPointer<FormBase>& slot : Instances())
        delete slot.data();
}

} // namespace app
