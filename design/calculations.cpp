#include "design/calculations.h"

// Placeholder until the calculations land.
namespace design {
Actions CalculateLengthOfNeed(const LengthOfNeedInput&) { return {}; }
Actions CalculateFinalLengthOfNeed(const FinalLengthOfNeedInput&) { return {}; }
std::string FailureMessage(Cause) { return {}; }
} // namespace design
