#pragma once

#include "twips_control.h"

#include <QLineEdit>

#include <cstdint>
#include <functional>

// A text box with a KeyPress event: each typed character's 16-bit code goes
// to the handler before it enters the box, and a code set to 0 drops it.
// Keys that type no character (arrows, Home, End, Delete) raise no KeyPress,
// and text that arrives another way (paste from the menu, accessibility,
// setText) is not filtered.
class TextBox : public TwipsControl<QLineEdit> {
public:
    using KeyPressHandler = std::function<void(std::int16_t& KeyAscii)>;

    TextBox(QWidget* container, const TwipsRect& twips, const QString& text);

    void onKeyPress(KeyPressHandler handler) { m_keyPress = std::move(handler); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    KeyPressHandler m_keyPress;
};
