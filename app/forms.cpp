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
    return Instances()[static_cast<size_t>(id)];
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
    return nullptr;
}

} // namespace

FormBase::FormBase(design::FormId id) : QWidget(nullptr), id_(id) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
}

QString FormBase::Text(const QString& textBox) const {
    const auto* box = Control<QLineEdit>(textBox);
    Q_ASSERT_X(box, "FormBase::Text", qPrintable(textBox));
    return box ? box->text() : QString();
}

bool FormBase::Chosen(const QString& option) const {
    const auto* button = Control<QRadioButton>(option);
    Q_ASSERT_X(button, "FormBase::Chosen", qPrintable(option));
    return button && button->isChecked();
}

void FormBase::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // Closed is unloaded: from now on a reference creates the form afresh, even
    // before Qt has deleted this one.
    if (event->isAccepted() && Slot(id_) == this)
        Slot(id_) = nullptr;
}

FormBase& TheForm(design::FormId id) {
    QPointer<FormBase>& slot = Slot(id);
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
    for (QPointer<FormBase>& slot : Instances())
        delete slot.data();
}

} // namespace app
