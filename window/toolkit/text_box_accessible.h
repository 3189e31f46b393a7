#pragma once

class QAccessibleInterface;
class QObject;

// A text box as a screen reader reaches it: the standard line edit's role,
// states and text, mended where Qt's own fails (see the .cpp).
// Returns nullptr for any object that is not a TextBox.
QAccessibleInterface* textBoxAccessible(QObject* object);
