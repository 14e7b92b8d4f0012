#pragma once

#include "design/checked.h"

#include <optional>

namespace design {

// The cause a rule fails with, or nothing when it returns.
template <typename F> std::optional<Cause> FailureOf(F&& rule) {
    try {
        rule();
    } catch (const Failure& failure) {
        return failure.cause;
    }
    return std::nullopt;
}

} // namespace design
