// The properties of the main window's controls that the calculation, Reset
// and the mode switch read and write. The same commands run against the plain
// model (tests, the command line) and against the real Win32 controls, which
// implement these interfaces.
#pragma once

#include "numbers/real.h"

namespace quindara {

// Font style flags, combined as a set.
enum FontStyle : unsigned { fsBold = 1u, fsItalic = 2u, fsUnderline = 4u, fsStrikeOut = 8u };
using FontStyles = unsigned;

class EditControl {
public:
    virtual ~EditControl() = default;
    virtual Text GetText() const = 0;
    virtual void SetText(const Text& text) = 0;
    virtual FontStyles GetFontStyle() const = 0;
    virtual void SetFontStyle(FontStyles style) = 0;
    virtual bool GetReadOnly() const = 0;
    virtual void SetReadOnly(bool readOnly) = 0;
    virtual void SetFocus() = 0;
};

class LabelControl {
public:
    virtual ~LabelControl() = default;
    virtual Text GetCaption() const = 0;
    virtual void SetCaption(const Text& caption) = 0;
    virtual bool GetVisible() const = 0;
    virtual void SetVisible(bool visible) = 0;
};

class ComboBoxControl {
public:
    virtual ~ComboBoxControl() = default;
    // -1 when no item is selected.
    virtual int GetItemIndex() const = 0;
    // The selected item's text; empty when none is selected.
    virtual Text GetText() const = 0;
    virtual bool GetVisible() const = 0;
    virtual void SetVisible(bool visible) = 0;
};

class ButtonControl {
public:
    virtual ~ButtonControl() = default;
    virtual bool GetEnabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
};

// A grid's text store as the commands see it. Texts of rows beyond the row
// count stay stored; ClearColumn empties column c in rows 0 to RowCount-1.
class StringGridControl {
public:
    virtual ~StringGridControl() = default;
    virtual int GetRowCount() const = 0;
    virtual void SetRowCount(int rows) = 0;
    virtual Text GetCell(int col, int row) const = 0;
    virtual void SetCell(int col, int row, Text text) = 0;
    virtual void ClearColumn(int col) = 0;
};

// MessageBeep's value for the default system sound.
constexpr unsigned kBeepDefault = 0;  // MB_OK

class Beeper {
public:
    virtual ~Beeper() = default;
    virtual void MessageBeep(unsigned type) = 0;
};

// The controls of the main window that the commands touch, by form name.
struct MainFormControls {
    EditControl& Edit1;   // input: the grade entering the curve, g1
    EditControl& Edit2;   // input: the grade leaving it, g2
    EditControl& Edit3;   // input: the curve's horizontal length, L
    EditControl& Edit4;   // input: the elevation of the point ComboBox3 names
    EditControl& Edit5;   // input: the station of the point ComboBox2 names
    EditControl& Edit6;   // input: the number of segments or each one's length (ComboBox1)
    EditControl& Edit7;   // result: the length or count derived from Edit6
    EditControl& Edit8;   // result: Xm, the extreme point's offset from the start
    EditControl& Edit9;   // result: Lm, its station
    EditControl& Edit10;  // result: Hm, its elevation
    LabelControl& Label4;  // stands for ComboBox3 after Process
    LabelControl& Label5;  // stands for ComboBox2 after Process
    LabelControl& Label6;  // stands for ComboBox1 after Process
    LabelControl& Label7;  // names what Edit7 holds
    ComboBoxControl& ComboBox1;  // the segmentation: number of segments or length of each
    ComboBoxControl& ComboBox2;  // the station's reference: vertex, start or end
    ComboBoxControl& ComboBox3;  // the elevation's reference: vertex, start or end
    ButtonControl& Button1;      // Process
    StringGridControl& StringGrid1;  // the point table
    Beeper& Sound;
};

}  // namespace quindara
