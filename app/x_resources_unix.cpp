/*
 * Fetches the X server's resource text over a short connection of its own, apart from Qt's, then
 * searches it line by line. A failed connection or an unusable reply gives an empty text, in which
 * the search finds nothing.
 */
#include "x_resources.h"

#include <QList>
#include <QtGlobal>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

// The resource database, as one text of "name:\tvalue" lines.
QByteArray resourceDatabase(xcb_connection_t* connection)
{
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return {};
    constexpr std::uint32_t longest = 1 << 20; // in 32-bit units, far more than a database holds
    const xcb_get_property_cookie_t cookie
        = xcb_get_property(connection, false, screen->root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0, longest);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    // Format 8 means a property made of bytes; one that does not exist is answered with format 0
    // and ends here too.
    if (!reply || reply->format != 8)
        return {};
    return QByteArray(
        static_cast<const char*>(xcb_get_property_value(reply.get())), xcb_get_property_value_length(reply.get()));
}

} // namespace

std::optional<QByteArray> xResource(const QByteArray& name)
{
    if (!qEnvironmentVariableIsSet("DISPLAY"))
        return std::nullopt;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    // xcb_connect returns a connection object even when it fails, so failure is asked for here and
    // the object is released either way.
    const QByteArray database = xcb_connection_has_error(connection) ? QByteArray() : resourceDatabase(connection);
    xcb_disconnect(connection);
    std::optional<QByteArray> value; // the last line that names it, as Qt reads it
    for (const QByteArray& line : database.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        // "Xft.dpi:\t96" gives "96"; a line without a colon (-1) or without a name (0) is skipped.
        if (colon > 0 && line.left(colon).trimmed() == name)
            value = line.mid(colon + 1).trimmed();
    }
    return value;
}
