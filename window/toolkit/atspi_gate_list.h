#pragma once

#include <QString>

#include <optional>
#include <span>

class QAccessibleInterface;

// What each kind of object the bench shows on the accessibility bus serves:
// an allow-list of (interface, member, D-Bus signature), each with its
// verdict. The gate (atspi_gate_unix.cpp) refuses whatever the list does not
// name, and a test compares the list with what Qt's adaptor says it serves
// (its introspection), so that a Qt that serves more, or less, fails a test.
namespace atspi_gate {

enum Kind : unsigned {
    Root = 1, // the application
    Window = 2,
    Button = 4,
    OptionButton = 8,
    TextBox = 16,
    Label = 32, // what only shows: a caption, a message, the picture, a frame around controls
    Slider = 64,
    Gauge = 128,
};

// How a call reaches a member: called as a method, or a property read or
// written through org.freedesktop.DBus.Properties, which Qt's adaptor turns
// into the member "Get" or "Set" followed by the property's name.
enum class Road { Method, Read, Write };

// What the gate checks of a call it serves, or that it refuses it whole.
enum class Verdict {
    Served,
    PointOnScreen, // x and y, the first two arguments, lie on some screen
    RangeInText, // the first two arguments are offsets inside the text, in order
    WholeInsertion, // InsertText: a length that is its text's, a text a box takes
    WholeContents, // SetTextContents: a text a box takes
    Number, // the value written is a number (outside_number.h)
    // the value written is a 32-bit integer: the application's id, which
    // Qt's adaptor keeps without a reply, so the gate replies after it
    Id,
    Refused,
};

struct Entry {
    unsigned kinds;
    const char* interface;
    Road road;
    const char* member; // for a property, its name
    const char* signature; // of the message: "ss" for a read, "ssv" for a write
    Verdict verdict;
    // false for a member Qt's adaptor serves without naming it in its
    // introspection, which the test cannot compare
    bool introspected = true;
};

// The whole list, for the test that compares it with Qt's adaptor.
[[nodiscard]] std::span<const Entry> allowList();

// The kind of an object by its role; nullopt for any other object, which
// then serves nothing.
[[nodiscard]] std::optional<Kind> kindOf(QAccessibleInterface& object);

// The entry that decides a call to an object of that kind, or nullptr when
// the list names none.
[[nodiscard]] const Entry* entryFor(Kind kind, const QString& interface, Road road, const QString& member);

} // namespace atspi_gate
