#pragma once

#include <QWidget>

// A window of the toolkit, with its Activate event: raised when the window
// becomes the program's active window, which for a program with this one
// window is when it is first shown, whether or not the system gives it the
// focus (a window manager may not, and there may be none). So it is raised at
// the first Show, before the window is first drawn, and never again: coming
// back from another program does not raise it. Assistive technology sees a
// form as a frame (see accessibility.h).
//
// Its back colour is what its surface shows under the controls (see
// shape_canvas.h), which do not inherit it: they keep the toolkit's face
// colour. Its look is the system's standard one (standard_look.h), set before
// the form reads its face colour.
class Form : public QWidget {
    Q_OBJECT

public:
    explicit Form(QWidget* parent = nullptr);

    QColor BackColor() const { return m_backColor; }
    void setBackColor(const QColor& colour);

protected:
    virtual void Form_Activate() = 0;
    bool event(QEvent* event) override;

private:
    bool m_activated = false;
    QColor m_backColor; // the face colour until set
};
