#pragma once
// The JSON picture of a run that headless tests and soak runs read back.
#include <nlohmann/json.hpp>

namespace Coilrush {

nlohmann::json BuildStateSnapshot();

}  // namespace Coilrush
