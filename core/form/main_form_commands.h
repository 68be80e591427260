// The main window's commands, stated on its controls' properties.
#pragma once

#include "form/form_controls.h"

namespace quindara {

// The largest segment count the point storage takes. A count outside 1 to
// kMaxSegments, typed or derived, rejects Edit6.
constexpr std::int32_t kMaxSegments = 100000;

// Process (Button1Click): checks the inputs, derives the segmentation,
// evaluates the curve into the grid and Edit8 to Edit10, locks the inputs.
void Process(MainFormControls& form);

// The curve evaluation, run by Process once the inputs are accepted.
void EvaluateCurve(MainFormControls& form, Real g1, Real g2, Real L, Real E, Real S,
                   std::int32_t n, Real s);

// Reset (Button2Click): back to the editable state.
void Reset(MainFormControls& form);

// The mode switch (ComboBox1Change): Label7 names the derived quantity.
void SwitchMode(MainFormControls& form);

// Row 0 of columns 1 to 4, in that order.
void WriteGridHeaders(StringGridControl& grid);

}  // namespace quindara
