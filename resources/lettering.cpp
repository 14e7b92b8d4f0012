// The lettering of the three figures, placed on each figure's pixel canvas. The
// subscripts of the curved figure are labels of their own, smaller and set below
// the baseline of the letter they follow.
#include "resources/figures.h"

namespace figures {

namespace {

using Face = Label::Face;
using Anchor = Label::Anchor;

// Upper-case lettering, capitals about 5 pixels high.
const std::vector<Label> kStraightTwoLane = {
    {"CLEAR DISTANCE LINE", 250, 9, Face::Sans, 7.6, Anchor::Start},
    {"LC", 192, 74, Face::Sans, 7, Anchor::Start},
    {"LA", 217, 109, Face::Sans, 7, Anchor::Start},
    {"LH", 246, 130, Face::Sans, 7, Anchor::Start},
    {"L2", 260, 140, Face::Sans, 7, Anchor::Start},
    {"L1", 322.5, 66, Face::Sans, 7, Anchor::Middle},
    {"X", 398, 50, Face::Sans, 7, Anchor::Middle},
    {"LR", 432, 31, Face::Sans, 7, Anchor::Middle},
    {"a", 402.5, 111, Face::Sans, 7, Anchor::Middle},
    {"b", 385, 120, Face::Sans, 7, Anchor::Middle},
    {"Y", 511, 136, Face::Sans, 7, Anchor::Start},
    {"LS", 627.5, 141.5, Face::Sans, 7, Anchor::Start},
    {"AREA OF", 252.5, 47, Face::SansNarrow, 7, Anchor::Middle},
    {"CONCERN", 252.5, 53, Face::SansNarrow, 7, Anchor::Middle},
    {"(OBSTACLE)", 252.5, 59, Face::SansNarrow, 7, Anchor::Middle},
    {"END OF", 450, 83, Face::SansNarrow, 7, Anchor::Middle},
    {"BARRIER", 450, 89, Face::SansNarrow, 7, Anchor::Middle},
    {"NEED", 450, 95, Face::SansNarrow, 7, Anchor::Middle},
    {"USE", 532.5, 89, Face::SansNarrow, 7, Anchor::Middle},
    {"CRASHWORTHY", 532.5, 95, Face::SansNarrow, 7, Anchor::Middle},
    {"TERMINAL", 532.5, 101, Face::SansNarrow, 7, Anchor::Middle},
    {"SHY LINE", 604.5, 126, Face::SansNarrow, 7, Anchor::Middle},
    {"EDGE OF THROUGH TRAVELED WAY", 397.5, 148, Face::SansNarrow, 6.5, Anchor::Middle},
};

// Positions are in the 708 x 181 canvas of this figure and run the opposite way from the two-lane
// list: LC to L2 step left from 551 to 484 here, but right from 192 to 260 there, so no x can be
// copied across. An x only has meaning together with its anchor: L1 is centred on 416, while LC
// begins at 551, so changing an anchor means changing x too. Each line of a stacked note is a
// label of its own, its baseline 6 pixels below the last, as in 58, 64, 70. Draw scales everything
// alike: on a target 1416 wide, 416 lands 832 from its left edge.
const std::vector<Label> kStraightMultilane = {
    {"LC", 551, 85, Face::Sans, 7, Anchor::Start},
    {"LA", 526, 120, Face::Sans, 7, Anchor::Start},
    {"LH", 498, 141, Face::Sans, 7, Anchor::Start},
    {"L2", 484, 151, Face::Sans, 7, Anchor::Start},
    {"L1", 416, 77, Face::Sans, 7, Anchor::Middle},
    {"X", 344.5, 61, Face::Sans, 7, Anchor::Middle},
    {"LR", 311.5, 43, Face::Sans, 7, Anchor::Middle},
    {"a", 339, 122, Face::Sans, 7, Anchor::Middle},
    {"b", 357, 131, Face::Sans, 7, Anchor::Middle},
    {"Y", 226, 148, Face::Sans, 7, Anchor::Middle},
    {"LS", 117.5, 152.5, Face::Sans, 7, Anchor::Start},
    {"CLEAR DISTANCE LINE", 429.5, 16, Face::SansNarrow, 7, Anchor::Middle},
    {"AREA OF", 494, 58, Face::SansNarrow, 7, Anchor::Middle},
    {"CONCERN", 494, 64, Face::SansNarrow, 7, Anchor::Middle},
    {"(OBSTACLE)", 494, 70, Face::SansNarrow, 7, Anchor::Middle},
    // The notes between the dimensions have less room than on the two-lane figure.
    {"END OF", 293, 95, Face::SansNarrow, 6.2, Anchor::Middle},
    {"BARRIER", 293, 101, Face::SansNarrow, 6.2, Anchor::Middle},
    {"NEED", 293, 107, Face::SansNarrow, 6.2, Anchor::Middle},
    {"USE", 202, 100, Face::SansNarrow, 6.2, Anchor::Middle},
    {"CRASHWORTHY", 202, 106, Face::SansNarrow, 6.2, Anchor::Middle},
    {"TERMINAL", 202, 112, Face::SansNarrow, 6.2, Anchor::Middle},
    {"SHY LINE", 133.5, 137, Face::SansNarrow, 7, Anchor::Middle},
    {"EDGE OF THROUGH TRAVELED WAY", 334, 159, Face::SansNarrow, 5.8, Anchor::Middle},
};

// Serif lettering about 11 pixels high; subscripts at 8 pixels, 3 pixels down.
const std::vector<Label> kCurved = {
    {"Area of", 118.6, 45, Face::Serif, 12, Anchor::Middle},
    {"Concern", 118.6, 57, Face::Serif, 12, Anchor::Middle},
    {"Barrier", 271.5, 22, Face::Serif, 12, Anchor::Middle},
    {"Location", 271.5, 36, Face::Serif, 12, Anchor::Middle},
    {"C", 231, 52, Face::Serif, 12, Anchor::Middle},
    {"X", 181, 74, Face::Serif, 12, Anchor::Start},
    {"C", 189.7, 77, Face::Serif, 8, Anchor::Start},
    {"B (Tangent Point)", 327, 97, Face::Serif, 12, Anchor::Start},
    {"\u03b8", 218.5, 288, Face::Serif, 12, Anchor::Middle}, // theta
    {"\u03b1", 231, 288, Face::Serif, 12, Anchor::Middle},   // alpha
    {"O", 222, 332, Face::Serif, 12, Anchor::Middle},
    {"(Center Point)", 223, 345, Face::Serif, 12, Anchor::Middle},
    {"L", 31, 79, Face::Serif, 12, Anchor::Start},
    {"A", 38.4, 82, Face::Serif, 8, Anchor::Start},
    {"L", 124, 89, Face::Serif, 12, Anchor::Start},
    {"2", 131.4, 92, Face::Serif, 8, Anchor::Start},
    {"R+L", 82, 207, Face::Serif, 12, Anchor::Start},
    {"2", 104.1, 210, Face::Serif, 8, Anchor::Start},
    {"R", 159, 207, Face::Serif, 12, Anchor::Middle},
    {"R", 313, 215, Face::Serif, 12, Anchor::Middle},
};

} // namespace

// Hands out a reference to a list that lives as long as the program, so DrawLettering can loop
// over it without a copy. The lists are built during static initialisation, so a call from another
// file's static initialiser could come too early. The list chosen here has to belong to the same
// canvas as PixelSize and the same drawing as ResourcePath; a new Sketch value needs a case in all
// three.
const std::vector<Label>& Labels(Sketch sketch) {
    switch (sketch) {
    case Sketch::StraightTwoLane:
        return kStraightTwoLane;
    case Sketch::StraightMultilane:
        return kStraightMultilane;
    // A subscript's x is fixed, not measured from the letter before it: L starts at 31 and its A
    // at 38.4, which is 7.4 further on. Moving or resizing the letter therefore means adjusting
    // the subscript by hand as well.
    case Sketch::Curved:
        return kCurved;
    }
    // Reached only by a value outside the enumeration. A reference has to name some list, so there
    // is no empty result to give as ResourcePath does, and running off the end would be undefined
    // behaviour.
    return kCurved;
}

} // namespace figures
