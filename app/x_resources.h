#pragma once

#include <QByteArray>

#include <optional>

// The value of an X resource ("Xft.dpi"), as desktop settings daemons and
// xrdb set it in the RESOURCE_MANAGER property of the first screen's root
// window of the X server DISPLAY names, read before Qt starts. nullopt when
// there is no such server, resource or property, and always on Windows.
[[nodiscard]] std::optional<QByteArray> xResource(const QByteArray& name);
