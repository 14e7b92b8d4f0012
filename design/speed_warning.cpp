#include "design/speed_warning.h"

#include <iterator>

namespace design {

std::optional<Warning> SpeedWarning(double Vd) {
    // The gaps between the speed rows 40, 45, ... 70 of the clear-zone tables.
    constexpr double kRows[] = {40, 45, 50, 55, 60, 65, 70};
    for (std::size_t i = 0; i + 1 < std::size(kRows); ++i)
        if (Vd > kRows[i] && Vd < kRows[i + 1])
            return Warning::SpeedNotInTable;
    if (Vd > 70)
        return Warning::SpeedAbove70;
    return std::nullopt;
}

} // namespace design
