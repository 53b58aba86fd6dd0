// The help document that sits beside a module file.
#pragma once

#include <string>
#include <string_view>

#include "torrelux/export.h"

namespace torrelux {

// The help document for a module file: every ".cvx64", then every ".cvx", then every ".ucvx"
// replaced by ".pdf".
TORRELUX_FRAMEWORK_API std::u16string HelpFileName(std::u16string_view moduleFile);

}  // namespace torrelux
