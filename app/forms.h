#pragma once

#include "design/effects.h"

#include <QWidget>

class QLineEdit;
class QRadioButton;

// The three forms. Each is one global instance: the first reference creates it,
// hidden, with its design-time contents; a form the user closes is gone, and the
// next reference creates it afresh. Controls are found by their objectName.
namespace app {

class FormBase : public QWidget {
    Q_OBJECT
public:
    design::FormId Id() const { return id_; }

    // The control `name` of this form, or nullptr if the form has none of that kind.
    template <class W = QWidget> W* Control(const QString& name) const {
        return findChild<W*>(name);
    }
    // The control `name` of this form, which the form's code cannot do without:
    // a name that is missing, or names a control of another kind, ends the
    // program at once with the form and the name, in every build.
    template <class W = QWidget> W& Required(const QString& name) const {
        W* control = findChild<W*>(name);
        if (!control)
            NoSuchControl(name, W::staticMetaObject.className());
        return *control;
    }
    QString Text(const QString& textBox) const;
    bool Chosen(const QString& option) const;

protected:
    FormBase(design::FormId id);
    void closeEvent(QCloseEvent* event) override;

private:
    [[noreturn]] void NoSuchControl(const QString& name, const char* kind) const;

    design::FormId id_;
};

// The input form.
class Form1 : public FormBase {
    Q_OBJECT
public:
    Form1();

private:
    void CalculateClick();
    void ForwardClick();
    void optCurClick();
    void optStrClick();
    void ScrollSurfaceVertical();
    void ScrollSurfaceHorizontal();
};

// The parameters form.
class Form2 : public FormBase {
    Q_OBJECT
public:
    Form2();

private:
    void cmdExpClick();
    void Command1Click();
    void cmdBack1Click();
    void cmdForwClick();
    void ScrollSurfaceVertical();
    void ScrollSurfaceHorizontal();
};

// The output form with the sketch figures.
class Form3 : public FormBase {
    Q_OBJECT
public:
    Form3();

private:
    void cmdSketchClick();
    void cmdBack2Click();
    void ExitClick();
    void ScrollSurfaceVertical();
    void ScrollSurfaceHorizontal();
};

// The global instances; each call creates its form, hidden, if it is not loaded.
Form1& TheForm1();
Form2& TheForm2();
Form3& TheForm3();
FormBase& TheForm(design::FormId id);

bool IsLoaded(design::FormId id);
void LoadForm(design::FormId id);
// Shows the form modeless and in front; the other forms stay open.
void ShowForm(design::FormId id);

// Destroys every loaded form without close events: what a fresh start finds.
void UnloadAllForms();

} // namespace app
