#pragma once

class QScrollBar;
class QWidget;

namespace app {

// Moves a form's carrier by its scroll bar: the carrier stands at
// -value x (carrier size - reference size) / 500 twips on the bar's axis, a
// fifth of the difference at the bar's maximum of 100. The other axis stays.
void ScrollCarrierVertical(const QScrollBar& bar, QWidget& carrier, const QWidget& reference);
void ScrollCarrierHorizontal(const QScrollBar& bar, QWidget& carrier, const QWidget& reference);

} // namespace app
