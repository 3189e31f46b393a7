#pragma once

#include "currency.h"

#include <ostream>

namespace gauge {

// Shows both the decimal value and the raw count when a test fails.
inline void PrintTo(Currency value, std::ostream* os) { *os << value.toString() << " (count " << value.count() << ")"; }

} // namespace gauge
