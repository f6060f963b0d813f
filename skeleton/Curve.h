#pragma once

namespace skeleton {

// How a key blends into the next one.
enum class Curve { Linear, Stepped };

}  // namespace skeleton
