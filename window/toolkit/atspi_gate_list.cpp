/*
 * Holds two constant tables about calls on the accessibility bus: the calls known, and the faults
 * in Qt's own answer to some of them, each with the kind of answer to give and a sentence saying
 * why. Calls are identified by interface, road and member, and in the first table by argument
 * signature too. isSent searches the whole first table for one message, while isOf tests a single
 * row of the second, so its caller walks faults() itself. Nothing here changes at run time, so
 * lookups can come in any order.
 */
#include "atspi_gate_list.h"

namespace atspi_gate {

namespace {

// These names must match the bus names to the letter, since isSent and isOf compare them exactly,
// case included.
constexpr const char* accessible = "org.a11y.atspi.Accessible";
constexpr const char* application = "org.a11y.atspi.Application";
constexpr const char* component = "org.a11y.atspi.Component";
constexpr const char* action = "org.a11y.atspi.Action";
constexpr const char* text = "org.a11y.atspi.Text";
constexpr const char* editableText = "org.a11y.atspi.EditableText";
constexpr const char* value = "org.a11y.atspi.Value";

// Short forms for the second column of both tables. The road is part of a row's identity: reading
// and writing the application's Id are two separate rows.
constexpr Road method = Road::Method;
constexpr Road read = Road::Read;
constexpr Road write = Road::Write;

// Names for the false in a row's last two fields. Values are given by position, so a row that
// turns off the second must first spell out the one before it as true.
constexpr bool notSent = false;
constexpr bool notIntrospected = false;

// The last string of a row is its D-Bus signature, one letter per argument: i and u are 32-bit
// integers, signed and unsigned, s a string, d a double, b a boolean, and parentheses enclose a
// structure. A property read carries an empty one. A member taking two shapes needs two rows:
// SetExtents is sent as "(iiii)u" and not as "iiiiu". The rows under the Qt 6.8 condition follow
// the headers the bench is built with, not the library it runs on.
constexpr Call callTable[] = {
    // Where an object stands among the others, and what it is called.
    { accessible, method, "GetChildAtIndex", "i" },
    { accessible, method, "GetChildren", "" },
    { accessible, method, "GetIndexInParent", "" },
    { accessible, method, "GetRelationSet", "" },
    { accessible, method, "GetRole", "" },
    { accessible, method, "GetRoleName", "" },
    { accessible, method, "GetLocalizedRoleName", "" },
    { accessible, method, "GetState", "" },
    { accessible, method, "GetAttributes", "" },
    { accessible, method, "GetApplication", "" },
    { accessible, method, "GetInterfaces", "", true, notIntrospected }, // what libatspi asks first
    { accessible, read, "Name", "" },
    { accessible, read, "Description", "" },
    { accessible, read, "Parent", "" },
    { accessible, read, "ChildCount", "" },
    // libatspi 2.56's atspi_accessible_get_accessible_id: Qt 6.8 reads it
    // as its method GetAccessibleId, Qt 6.4 answers an error
    { accessible, read, "AccessibleId", "", true, notIntrospected },

    // The application: the registry gives it its id.
    { application, method, "GetLocale", "u" },
    { application, method, "GetApplicationBusAddress", "" },
    { application, read, "ToolkitName", "" },
    { application, read, "Version", "" },
    { application, read, "Id", "" },
    { application, write, "Id", "i" },

    // Where an object is.
    { component, method, "Contains", "iiu" },
    { component, method, "GetAccessibleAtPoint", "iiu" },
    { component, method, "GetExtents", "u" },
    { component, method, "GetPosition", "u" },
    { component, method, "GetSize", "" },
    { component, method, "GetLayer", "" },
    { component, method, "GetMDIZOrder", "" },
    { component, method, "GrabFocus", "" },
    { component, method, "GetAlpha", "" },
    // Qt's adaptor answers false to a move or a resize, reading no argument;
    // libatspi sends the extents as one structure, its introspection names four
    { component, method, "SetExtents", "iiiiu", notSent },
    { component, method, "SetExtents", "(iiii)u", true, notIntrospected },
    { component, method, "SetPosition", "iiu" },
    { component, method, "SetSize", "ii" },

    // What a control does when pressed, as the operator would press it.
    { action, method, "GetDescription", "i" },
    { action, method, "GetName", "i" },
    { action, method, "GetKeyBinding", "i" },
    { action, method, "GetActions", "" },
    { action, method, "DoAction", "i" },
    { action, read, "NActions", "" },

    // A text, read.
    { text, method, "GetText", "ii" },
    { text, method, "SetCaretOffset", "i" },
    { text, method, "GetTextBeforeOffset", "iu" },
    { text, method, "GetTextAtOffset", "iu" },
    { text, method, "GetTextAfterOffset", "iu" },
    { text, method, "GetCharacterAtOffset", "i" },
    { text, method, "GetAttributeValue", "is" },
    { text, method, "GetAttributes", "i" },
    { text, method, "GetDefaultAttributes", "" },
    { text, method, "GetCharacterExtents", "iu" },
    { text, method, "GetOffsetAtPoint", "iiu" },
    { text, method, "GetNSelections", "" },
    { text, method, "GetSelection", "i" },
    { text, method, "AddSelection", "ii" },
    { text, method, "RemoveSelection", "i" },
    { text, method, "SetSelection", "iii" },
    { text, method, "GetRangeExtents", "iiu" },
    { text, method, "GetBoundedRanges", "iiiiuuu" },
    { text, method, "GetAttributeRun", "ib" },
    { text, method, "GetDefaultAttributeSet", "" },
    { text, read, "CharacterCount", "" },
    { text, read, "CaretOffset", "" },

    // A text, edited.
    { editableText, method, "SetTextContents", "s" },
    { editableText, method, "InsertText", "isi" },
    { editableText, method, "CopyText", "ii" },
    { editableText, method, "CutText", "ii" },
    { editableText, method, "DeleteText", "ii" },
    { editableText, method, "PasteText", "i" },

    // A value. Qt's adaptor reads the method SetCurrentValue as the
    // property's write, from arguments a method call does not have; libatspi
    // writes the property.
    { value, method, "SetCurrentValue", "d", notSent },
    { value, read, "MinimumValue", "" },
    { value, read, "MaximumValue", "" },
    { value, read, "MinimumIncrement", "" },
    { value, read, "CurrentValue", "" },
    { value, write, "CurrentValue", "d" },

// What Qt 6.8's adaptor serves besides (Debian 13): an object's id and help
// text, a text by granularity and a range scrolled into view.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    { accessible, method, "GetAccessibleId", "" },
    { accessible, read, "HelpText", "" },
    { text, method, "GetStringAtOffset", "iu" },
    { text, method, "ScrollSubstringTo", "iiu" },
#endif
};

// What Qt's own answer does, for the table of faults.
constexpr const char* editsAnyValueText = "Qt edits the value text of an object without an editable text, by "
                                          "offsets it does not check: a crash at -2^31";
// For example, x = 2147483647 with a window standing at 1 passes the largest int by one.
constexpr const char* overflowsThePoint = "Qt adds the window's position to the point: an int overflows";
// The cost follows the width of the range asked for, not the length of the text: 0 to 2147483647
// on a text of three characters still takes all those steps.
constexpr const char* measuresEveryOffset = "Qt measures each offset from start to end, 2^31 of them: a hang";
constexpr const char* neverReplies = "Qt 6.4 sends no reply: the caller waits";
// InsertText carries its length as a separate last argument, so the number can disagree with the
// string sent beside it.
constexpr const char* resizesTheText = "Qt resizes the text to the length given, 2^31 characters or a text never "
                                       "given; its line edit cuts a text at 32,767 characters";
// Half a character is one lone UTF-16 surrogate: a QString holds 16-bit units, and a character
// beyond U+FFFF takes two of them.
constexpr const char* cutsTheText = "Qt's line edit takes U+0000 and half a character, and cuts a text at "
                                    "32,767 characters, and says it took it";
constexpr const char* keepsTheId = "Qt keeps the id and sends no reply: the registry waits";
// This concerns the same property write as takesAnyValue below, which is why that write has two
// rows in the table of faults.
constexpr const char* abortsTheClient = "Qt answers an error, which libatspi's atspi_value_set_current_value "
                                        "does not check: the client aborts";
// For example, start = -1 and end = 2147483647 give a difference of 2147483648, one more than an
// int holds.
constexpr const char* leavesTheText = "Qt works out end - start in int, which overflows at 2^31, hands the "
                                      "line edit a negative length, whose caret then leaves the text, and pads "
                                      "a paste far past the end with blanks";
// Shared by the three offset methods and, from Qt 6.8, by GetStringAtOffset.
constexpr const char* spinsAtTheEnd = "Qt's default walks the text from the offset and never ends at the text's "
                                      "end by word or sentence: a hang";
constexpr const char* splitsTheValue = "Qt reports each attribute range empty: Orca 43 reads \"300\" as \"30\"";
// C++ leaves the conversion of NaN or an infinity to int undefined, so no particular result can be
// counted on.
constexpr const char* takesAnyValue = "Qt's slider takes a value while hidden or disabled, and NaN or an "
                                      "infinity as whatever its int conversion makes of it";

// A null member stands for every member of that interface on that road, so rows overlap.
// InsertText matches three: the first row, its own, and the general one for the object's own
// interface. GetTextAtOffset matches two. Code that stops at the first match would therefore miss
// the others. The general rows cover methods alone: reading CaretOffset matches none of them.
constexpr Fault faultTable[] = {
    { editableText, method, nullptr, Answer::OnEditableText, editsAnyValueText },
    { component, method, "Contains", Answer::PointOnScreen, overflowsThePoint },
    { component, method, "GetAccessibleAtPoint", Answer::PointOnScreen, overflowsThePoint },
    { text, method, "GetOffsetAtPoint", Answer::PointOnScreen, overflowsThePoint },
    { text, method, "GetRangeExtents", Answer::RangeInText, measuresEveryOffset },
    { text, method, "GetBoundedRanges", Answer::Refused, neverReplies },
    { editableText, method, "InsertText", Answer::WholeInsertion, resizesTheText },
    { editableText, method, "SetTextContents", Answer::WholeContents, cutsTheText },
    { application, write, "Id", Answer::RepliedAfterQt, keepsTheId },
    { value, write, "CurrentValue", Answer::OnValue, abortsTheClient },
    // The text box's own interface (text_box_accessible.cpp): every offset
    // brought inside the text, the boundaries of text_boundaries.h, one run.
    { text, method, nullptr, Answer::ByTheObject, leavesTheText },
    { editableText, method, nullptr, Answer::ByTheObject, leavesTheText },
    { text, method, "GetTextBeforeOffset", Answer::ByTheObject, spinsAtTheEnd },
    { text, method, "GetTextAtOffset", Answer::ByTheObject, spinsAtTheEnd },
    { text, method, "GetTextAfterOffset", Answer::ByTheObject, spinsAtTheEnd },
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    { text, method, "GetStringAtOffset", Answer::ByTheObject, spinsAtTheEnd },
#endif
    { text, method, "GetAttributes", Answer::ByTheObject, splitsTheValue },
    { text, method, "GetAttributeRun", Answer::ByTheObject, splitsTheValue },
    // Slider::takeOutsideValue
    { value, write, "CurrentValue", Answer::ByTheObject, takesAnyValue },
};

} // namespace

// The span views a static array, so it stays valid for the whole run and the caller owns nothing.
// Its length depends on the Qt version built against.
std::span<const Call> calls() { return callTable; }

std::span<const Fault> faults() { return faultTable; }

// True when one row agrees on all four parts and is marked as sent by libatspi. GetText with "ii"
// passes; with "iu" it does not, nor does SetCurrentValue called as a method, whose row is marked
// notSent. A message that names no interface matches no row.
bool isSent(const QString& interface, Road road, const QString& member, const QString& signature)
{
    // The flag and the road are compared before the strings, so most rows are dismissed cheaply.
    for (const Call& call : callTable)
        if (call.sentByLibatspi && call.road == road && interface == QLatin1String(call.interface)
            && member == QLatin1String(call.member) && signature == QLatin1String(call.signature))
            return true;
    // An unknown call and a known one marked notSent end alike here; a caller that must tell them
    // apart has to look in calls().
    return false;
}

// The signature plays no part, so a fault applies to its member whatever the arguments; checking
// their shape is left to isSent.
bool isOf(const Fault& fault, const QString& interface, Road road, const QString& member)
{
    // The null test has to stay: a null name would otherwise be compared as an empty string, and
    // the general rows would match no real member.
    return fault.road == road && interface == QLatin1String(fault.interface)
        && (!fault.member || member == QLatin1String(fault.member));
}

} // namespace atspi_gate
