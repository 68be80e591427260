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
    EditControl& Edit1;
    EditControl& Edit2;
    EditControl& Edit3;
    EditControl& Edit4;
    EditControl& Edit5;
    EditControl& Edit6;
    EditControl& Edit7;
    EditControl& Edit8;
    EditControl& Edit9;
    EditControl& Edit10;
    LabelControl& Label4;
    LabelControl& Label5;
    LabelControl& Label6;
    LabelControl& Label7;
    ComboBoxControl& ComboBox1;
    ComboBoxControl& ComboBox2;
    ComboBoxControl& ComboBox3;
    ButtonControl& Button1;
    StringGridControl& StringGrid1;
    Beeper& Sound;
};

}  // namespace quindara
