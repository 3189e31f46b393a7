#pragma once

#include <QString>

#include <span>

// What the gate in front of Qt's AT-SPI adaptor (atspi_gate_unix.cpp) lets
// through, in two tables.
//
// The calls: every (interface, member, D-Bus signature) that libatspi sends
// (at-spi2-core's atspi/*.c, 2.46 and 2.56) to an object that Qt's adaptor
// reads, and the few the adaptor names that libatspi never sends. Any other
// call is refused: Qt's adaptor reads the arguments it expects without
// looking, and reads a property as the member of the same name.
//
// The faults: the calls libatspi sends whose answer from Qt's adaptor is a
// fault (a crash, a hang, unbounded memory, a wrong value or text written into
// the bench), each with the fault it stops and how the gate answers instead.
// Every other call is answered by Qt, on every object, those Qt makes for the
// bench's widgets (a context menu, a tool tip) as much as the bench's own.
//
// A test compares the calls with what Qt's adaptor says it serves (its
// introspection), so that a Qt that serves more, or less, fails a test; the
// differential test (tests/atspi_peer_test.py) compares every answer with a
// plain Qt window's, the faults being its only exceptions.
namespace atspi_gate {

// How a call reaches a member: called as a method, or a property read or
// written through org.freedesktop.DBus.Properties, which Qt's adaptor turns
// into the member "Get" or "Set" followed by the property's name.
enum class Road { Method, Read, Write };

struct Call {
    const char* interface;
    Road road;
    const char* member; // for a property, its name
    // of the arguments: of a method call's, of the value a write carries,
    // empty for a read
    const char* signature;
    // false for a member Qt's adaptor names that libatspi never sends
    bool sentByLibatspi = true;
    // false for a call Qt's adaptor serves without naming it in its
    // introspection, which the test cannot compare
    bool introspected = true;
};

// How the gate answers a call that is a fault of Qt's.
enum class Answer {
    PointOnScreen, // passes when x and y, the first two arguments, lie on some screen
    RangeInText, // passes when the first two arguments are offsets inside the text, in order
    WholeInsertion, // InsertText passes with a length that is its text's and a text a box takes; else false
    WholeContents, // SetTextContents passes with a text a box takes; else false
    RepliedAfterQt, // passes; the gate replies after Qt's adaptor
    Refused, // an error reply
    ByTheObject, // passes: the object's own accessible interface takes it as the bench does
    OnEditableText, // passes on an object with an editable text; else refused
    OnValue, // passes on an object with a value; else a plain reply
};

struct Fault {
    const char* interface;
    Road road;
    const char* member; // nullptr: every member of the interface
    Answer answer;
    const char* fault; // what Qt's own answer does
};

[[nodiscard]] std::span<const Call> calls();
[[nodiscard]] std::span<const Fault> faults();

// Whether libatspi sends that call: of that interface, road, member and
// signature (as Call::signature).
[[nodiscard]] bool isSent(const QString& interface, Road road, const QString& member, const QString& signature);

// Whether the fault is one of that call; a call may be of more than one.
[[nodiscard]] bool isOf(const Fault& fault, const QString& interface, Road road, const QString& member);

} // namespace atspi_gate
