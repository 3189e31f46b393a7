#include "x_resources.h"

// Windows has no X server: its scale comes from the display settings, which
// Qt reads itself.
std::optional<QByteArray> xResource(const QByteArray&) { return std::nullopt; }
