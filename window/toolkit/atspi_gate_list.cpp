#include "atspi_gate_list.h"

#include <QAccessibleInterface>

namespace atspi_gate {

namespace {

constexpr unsigned widgets = Window | Button | OptionButton | TextBox | Label | Slider | Gauge;
constexpr unsigned everything = Root | widgets;

constexpr const char* accessible = "org.a11y.atspi.Accessible";
constexpr const char* application = "org.a11y.atspi.Application";
constexpr const char* component = "org.a11y.atspi.Component";
constexpr const char* action = "org.a11y.atspi.Action";
constexpr const char* text = "org.a11y.atspi.Text";
constexpr const char* editableText = "org.a11y.atspi.EditableText";
constexpr const char* value = "org.a11y.atspi.Value";

constexpr Road method = Road::Method;
constexpr Road read = Road::Read;
constexpr Road write = Road::Write;

constexpr Verdict served = Verdict::Served;
constexpr Verdict refused = Verdict::Refused;

constexpr Entry entries[] = {
    // Where an object stands among the others, and what it is called.
    { everything, accessible, method, "GetChildAtIndex", "i", served },
    { everything, accessible, method, "GetChildren", "", served },
    { everything, accessible, method, "GetIndexInParent", "", served },
    { everything, accessible, method, "GetRelationSet", "", served },
    { everything, accessible, method, "GetRole", "", served },
    { everything, accessible, method, "GetRoleName", "", served },
    { everything, accessible, method, "GetLocalizedRoleName", "", served },
    { everything, accessible, method, "GetState", "", served },
    { everything, accessible, method, "GetAttributes", "", served },
    { everything, accessible, method, "GetApplication", "", served },
    { everything, accessible, method, "GetInterfaces", "", served, false }, // what libatspi asks first
    { everything, accessible, read, "Name", "ss", served },
    { everything, accessible, read, "Description", "ss", served },
    { everything, accessible, read, "Parent", "ss", served },
    { everything, accessible, read, "ChildCount", "ss", served },

    // The application: the registry gives it its id.
    { Root, application, method, "GetLocale", "u", served },
    { Root, application, method, "GetApplicationBusAddress", "", refused }, // Qt's adaptor has none
    { Root, application, read, "ToolkitName", "ss", served },
    { Root, application, read, "Version", "ss", served },
    { Root, application, read, "Id", "ss", served },
    { Root, application, write, "Id", "ssv", Verdict::Id },

    // Where an object is; the window keeps its own place and size.
    { widgets, component, method, "Contains", "iiu", Verdict::PointOnScreen },
    { widgets, component, method, "GetAccessibleAtPoint", "iiu", Verdict::PointOnScreen },
    { widgets, component, method, "GetExtents", "u", served },
    { widgets, component, method, "GetPosition", "u", served },
    { widgets, component, method, "GetSize", "", served },
    { widgets, component, method, "GetLayer", "", served },
    { widgets, component, method, "GetMDIZOrder", "", served },
    { widgets, component, method, "GrabFocus", "", served },
    { widgets, component, method, "GetAlpha", "", served },
    { widgets, component, method, "SetExtents", "iiiiu", refused },
    { widgets, component, method, "SetPosition", "iiu", refused },
    { widgets, component, method, "SetSize", "ii", refused },

    // What a control does when pressed, as the operator would press it.
    { widgets, action, method, "GetDescription", "i", served },
    { widgets, action, method, "GetName", "i", served },
    { widgets, action, method, "GetKeyBinding", "i", served },
    { widgets, action, method, "GetActions", "", served },
    { widgets, action, method, "DoAction", "i", served },
    { widgets, action, read, "NActions", "ss", served },

    // A box's text, read: offsets are brought inside the text by the box's
    // own interface (text_box_accessible.cpp).
    { TextBox, text, method, "GetText", "ii", served },
    { TextBox, text, method, "SetCaretOffset", "i", served },
    { TextBox, text, method, "GetTextBeforeOffset", "iu", served },
    { TextBox, text, method, "GetTextAtOffset", "iu", served },
    { TextBox, text, method, "GetTextAfterOffset", "iu", served },
    { TextBox, text, method, "GetCharacterAtOffset", "i", served },
    { TextBox, text, method, "GetAttributeValue", "is", served },
    { TextBox, text, method, "GetAttributes", "i", served },
    { TextBox, text, method, "GetDefaultAttributes", "", served },
    { TextBox, text, method, "GetCharacterExtents", "iu", served },
    { TextBox, text, method, "GetOffsetAtPoint", "iiu", Verdict::PointOnScreen },
    { TextBox, text, method, "GetNSelections", "", served },
    { TextBox, text, method, "GetSelection", "i", served },
    { TextBox, text, method, "AddSelection", "ii", served },
    { TextBox, text, method, "RemoveSelection", "i", served },
    { TextBox, text, method, "SetSelection", "iii", served },
    { TextBox, text, method, "GetRangeExtents", "iiu", Verdict::RangeInText },
    { TextBox, text, method, "GetBoundedRanges", "iiiiuuu", refused }, // Qt 6.4 sends no reply
    { TextBox, text, method, "GetAttributeRun", "ib", served },
    { TextBox, text, method, "GetDefaultAttributeSet", "", served },
    { TextBox, text, read, "CharacterCount", "ss", served },
    { TextBox, text, read, "CaretOffset", "ss", served },

    // A box's text, edited: only the boxes have an editable text, whose
    // edits follow the paste rules (TextBox::replaceRange).
    { TextBox, editableText, method, "SetTextContents", "s", Verdict::WholeContents },
    { TextBox, editableText, method, "InsertText", "isi", Verdict::WholeInsertion },
    { TextBox, editableText, method, "CopyText", "ii", served },
    { TextBox, editableText, method, "CutText", "ii", served },
    { TextBox, editableText, method, "DeleteText", "ii", served },
    { TextBox, editableText, method, "PasteText", "i", served },

    // The slider's and the gauge's values. Qt's adaptor reads the method
    // SetCurrentValue as the property's write, from arguments a method call
    // does not have: a value is written as the property.
    { Slider | Gauge, value, method, "SetCurrentValue", "d", refused },
    { Slider | Gauge, value, read, "MinimumValue", "ss", served },
    { Slider | Gauge, value, read, "MaximumValue", "ss", served },
    { Slider | Gauge, value, read, "MinimumIncrement", "ss", served },
    { Slider | Gauge, value, read, "CurrentValue", "ss", served },
    { Slider, value, write, "CurrentValue", "ssv", Verdict::Number },
    { Gauge, value, write, "CurrentValue", "ssv", refused }, // the gauge shows a value, it takes none

// What Qt 6.8's adaptor serves besides (Debian 13): an object's id and help
// text, a box's text by granularity (the box's boundaries again) and a range
// scrolled into view (brought inside the text by the box).
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    { everything, accessible, method, "GetAccessibleId", "", served },
    { everything, accessible, read, "HelpText", "ss", served },
    { TextBox, text, method, "GetStringAtOffset", "iu", served },
    { TextBox, text, method, "ScrollSubstringTo", "iiu", served },
#endif
};

} // namespace

std::span<const Entry> allowList() { return entries; }

std::optional<Kind> kindOf(QAccessibleInterface& object)
{
    switch (object.role()) {
    case QAccessible::Application:
        return Root;
    case QAccessible::Window:
        return Window;
    case QAccessible::Button:
        return Button;
    case QAccessible::RadioButton:
        return OptionButton;
    case QAccessible::EditableText:
        return object.editableTextInterface() ? std::optional(TextBox) : std::nullopt;
    case QAccessible::StaticText:
    case QAccessible::Notification:
    case QAccessible::Graphic:
    case QAccessible::Grouping:
        return Label;
    case QAccessible::Slider:
        return Slider;
    case QAccessible::ProgressBar:
        return Gauge;
    default:
        return std::nullopt;
    }
}

const Entry* entryFor(Kind kind, const QString& interface, Road road, const QString& member)
{
    for (const Entry& entry : entries)
        if ((entry.kinds & kind) && entry.road == road && interface == QLatin1String(entry.interface)
            && member == QLatin1String(entry.member))
            return &entry;
    return nullptr;
}

} // namespace atspi_gate
