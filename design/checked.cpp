/*
 * Throws the cause wrapped in Failure, so control never returns.
 */
#include "design/checked.h"

namespace design {

void Fail(Cause cause) {
    throw Failure{cause};
}

} // namespace design
