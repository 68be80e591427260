#include "form/main_form_commands.h"

#include <array>

#include "arithmetic/fp_environment.h"
#include "arithmetic/real_rounding.h"
#include "curve/vertical_curve.h"
#include "form/main_form_texts.h"
#include "numbers/number_text.h"

namespace quindara {

namespace {

void MakeBold(EditControl& edit) { edit.SetFontStyle(fsBold); }

// A rejected input field reads "?" and, for the five real inputs, beeps.
void Reject(MainFormControls& form, EditControl& edit) {
    edit.SetText(texts::kRejected);
    form.Sound.MessageBeep(kBeepDefault);
}

bool ReadReal(EditControl& edit, Real& value) { return TryTextToReal(edit.GetText(), value); }

// The count for segments s long over a length L: the ceiling of the computed
// quotient. A quotient that is infinite, NaN or beyond kMaxSegments gives no
// count, and neither does one that comes out zero (L / s underflowing): the
// table would otherwise be built from a wrapped or empty count.
bool SegmentCount(Real L, Real s, std::int32_t& n) {
    const Real q = L / s;
    const Real t = IntegralPart(q);
    if (!(t >= 0 && t <= kMaxSegments)) return false;
    std::int32_t count = static_cast<std::int32_t>(static_cast<std::uint32_t>(RoundToInteger(t)));
    if (L / s - t > 0) ++count;
    if (count < 1 || count > kMaxSegments) return false;
    n = count;
    return true;
}

}  // namespace

void WriteGridHeaders(StringGridControl& grid) {
    grid.SetCell(1, 0, texts::kHeaderStation);
    grid.SetCell(2, 0, texts::kHeaderX);
    grid.SetCell(3, 0, texts::kHeaderH);
    grid.SetCell(4, 0, texts::kHeaderDescription);
}

void Process(MainFormControls& form) {
    LoadNonTrappingEnvironment();

    Real g1, g2, L, E, S;
    if (!ReadReal(form.Edit1, g1)) return Reject(form, form.Edit1);
    MakeBold(form.Edit1);
    if (!ReadReal(form.Edit2, g2)) return Reject(form, form.Edit2);
    MakeBold(form.Edit2);
    if (!ReadReal(form.Edit3, L) || !(L > 0)) return Reject(form, form.Edit3);
    MakeBold(form.Edit3);
    if (!ReadReal(form.Edit4, E)) return Reject(form, form.Edit4);
    MakeBold(form.Edit4);
    if (!ReadReal(form.Edit5, S)) return Reject(form, form.Edit5);
    MakeBold(form.Edit5);

    // From here on the label stands in the mode box's place, whatever follows.
    form.Label6.SetCaption(form.ComboBox1.GetText());
    form.Label6.SetVisible(true);
    form.ComboBox1.SetVisible(false);

    std::int32_t n = 0;
    Real s = 0;
    bool accepted = false;
    switch (form.ComboBox1.GetItemIndex()) {
        case 0:  // Edit6 holds the count, Edit7 shows the length.
            if (TryTextToInteger(form.Edit6.GetText(), n) && n >= 1 && n <= kMaxSegments) {
                s = L / static_cast<Real>(n);
                form.Edit7.SetText(RealToText(s));
                form.Label7.SetCaption(texts::kModeSegmentLength);
                accepted = true;
            }
            break;
        case 1:  // Edit6 holds the length, Edit7 shows the count.
            if (ReadReal(form.Edit6, s) && s > 0 && SegmentCount(L, s, n)) {
                form.Edit7.SetText(IntegerToText(n));
                form.Label7.SetCaption(texts::kModeSegmentCount);
                accepted = true;
            }
            break;
        default:
            break;
    }
    if (!accepted) {
        form.Edit6.SetText(texts::kRejected);  // no beep for this field
        return;
    }
    MakeBold(form.Edit6);

    EvaluateCurve(form, g1, g2, L, E, S, n, s);

    for (EditControl* edit : {&form.Edit1, &form.Edit2, &form.Edit3, &form.Edit4, &form.Edit5,
                              &form.Edit6, &form.Edit7})
        edit->SetReadOnly(true);
    form.Button1.SetEnabled(false);
}

void EvaluateCurve(MainFormControls& form, Real g1, Real g2, Real L, Real E, Real S,
                   std::int32_t n, Real s) {
    StringGridControl& grid = form.StringGrid1;
    grid.SetRowCount(n + 2);
    for (std::int32_t r = 1; r <= n + 1; ++r) grid.SetCell(0, r, IntegerToText(r - 1));
    grid.SetCell(4, n + 1, texts::kEndOfCurve);
    grid.SetCell(4, 1, texts::kStartOfCurve);
    WriteGridHeaders(grid);

    // The curve's values come from the same value type the command-line
    // queries use, so both write identical texts for the points they share.
    const VerticalCurve curve =
        MakeVerticalCurve(g1, g2, L, E, static_cast<CurveReference>(form.ComboBox3.GetItemIndex()), S,
                          static_cast<CurveReference>(form.ComboBox2.GetItemIndex()));
    form.Label5.SetCaption(form.ComboBox2.GetText());
    form.Label5.SetVisible(true);
    form.ComboBox2.SetVisible(false);
    form.Label4.SetCaption(form.ComboBox3.GetText());
    form.Label4.SetVisible(true);
    form.ComboBox3.SetVisible(false);

    if (curve.extremeInside) {
        form.Edit8.SetText(RealToFixedText(curve.extremeX));
        form.Edit9.SetText(RealToFixedText(curve.extremeStation));
        form.Edit10.SetText(RealToFixedText(curve.extremeElevation));
    }

    auto writePoint = [&grid](std::int32_t row, Real station, Real x, Real h) {
        grid.SetCell(1, row, RealToFixedText(station));
        grid.SetCell(2, row, RealToFixedText(x));
        grid.SetCell(3, row, RealToFixedText(h));
    };

    // Point 0, then running sums of s for the inner points, and the end
    // placed from point 0 by adding L.
    const Real x0 = 0;
    writePoint(1, curve.startStation, x0, curve.startElevation);
    Real station = curve.startStation;
    Real x = x0;
    for (std::int32_t j = 1; j <= n - 1; ++j) {
        station = station + s;
        x = x + s;
        writePoint(j + 1, station, x, curve.ElevationOnCurve(x));
    }
    writePoint(n + 1, curve.endStation, x0 + L, curve.endElevation);
}

void Reset(MainFormControls& form) {
    StringGridControl& grid = form.StringGrid1;
    for (int col = 1; col <= 4; ++col) grid.ClearColumn(col);
    grid.SetRowCount(2);
    WriteGridHeaders(grid);

    EditControl* const locked[] = {&form.Edit1, &form.Edit2, &form.Edit3, &form.Edit4,
                                   &form.Edit5, &form.Edit6, &form.Edit7};
    for (EditControl* edit : locked) edit->SetReadOnly(false);
    for (EditControl* edit : {&form.Edit7, &form.Edit8, &form.Edit9, &form.Edit10})
        edit->SetText(Text());
    for (EditControl* edit : locked) edit->SetFontStyle(edit->GetFontStyle() & ~FontStyles{fsBold});

    form.Label6.SetVisible(false);
    form.ComboBox1.SetVisible(true);
    form.Label5.SetVisible(false);
    form.ComboBox2.SetVisible(true);
    form.Label4.SetVisible(false);
    form.ComboBox3.SetVisible(true);
    form.Button1.SetEnabled(true);
    form.Edit1.SetFocus();
}

void SwitchMode(MainFormControls& form) {
    switch (form.ComboBox1.GetItemIndex()) {
        case 0: form.Label7.SetCaption(texts::kModeSegmentLength); break;
        case 1: form.Label7.SetCaption(texts::kModeSegmentCount); break;
        default: break;
    }
}

}  // namespace quindara
