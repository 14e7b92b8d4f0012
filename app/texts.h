#pragma once

// The words the forms themselves show, outside what the calculations return.
namespace app {

// The application title: the caption of every message box.
inline constexpr char kApplicationTitle[] = "KRV_Project";

// Form1's credits line under the title.
inline constexpr char kCreditsLine[] = "KRV_Project: Length of Need";

// Shown each time "Curved" becomes the chosen shape of highway.
inline constexpr char kCurveExplanation[] =
    "This curve is assumed to be circular. Program also assumes that the barrier and the highway "
    "have the same circular origin and a line drawn from both edges of the obstacle (area of "
    "concern) which are perpendicular to the highway, pass through this origin. For the opposing "
    "traffic, the radius is taken as starting from the centerline of the highway. See the Figure "
    "on the output form. For other types, the KRV needs to be obtained graphically by scaling";

// Form2's "Explanations".
inline constexpr char kParametersExplanation[] =
    "Calculated LAmin and LAmax show the min and max range for the Lateral Extent of Area of "
    "Concern which are used to calculate length of needs (Xmin and Xmax) for adjacent and "
    "opposing traffic. Lcmin and Lcmax are the ranges for the clear zone distances which depend "
    "on the design speed, traffic volume and the slope. Refer to Figures on the Input and Output "
    "Forms for Geometry!";

} // namespace app
