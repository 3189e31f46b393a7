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
// The form paints its own back colour, which its controls do not inherit:
// they keep the toolkit's face colour.
class Form : public QWidget {
    Q_OBJECT

public:
    explicit Form(QWidget* parent = nullptr);

    QColor BackColor() const { return m_backColor; }
    void setBackColor(const QColor& colour);

protected:
    virtual void Form_Activate() = 0;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_activated = false;
    QColor m_backColor;
};
