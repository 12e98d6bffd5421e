// The driver's protocol: one command a line, answered by one line of JSON. docs/architecture.md lists the commands.
#pragma once

#include "harness/harness.h"

namespace bw {

std::string answer(Harness& game, const std::string& line);

} // namespace bw
