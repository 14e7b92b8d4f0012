#pragma once

// The option groups of the input form. Each group is one value; the options of
// a group exclude each other, and a new form has none of them chosen.
namespace design {

// Kind of roadside slope: which clear-zone table gives LA(min) and LA(max).
enum class SlopeKind { NoneChosen, Foreslope, Backslope };

// Typical highway configuration: whether opposing traffic has lengths of need.
enum class Configuration { NoneChosen, TwoLaneTwoWay, MultilaneDivided };

// Shape of highway: the flared-barrier equation or the arc geometry.
enum class Shape { NoneChosen, Straight, Curved };

// Selection of flare rate.
enum class FlareOption { NoneChosen, Anchored, Unanchored, NoFlare };

} // namespace design
