// A plain model of the main window's controls in their start-up state: what
// the command line and the tests run the commands against.
#pragma once

#include <vector>

#include "form/cell_store.h"
#include "form/form_controls.h"

namespace quindara {

class ModelEdit : public EditControl {
public:
    explicit ModelEdit(bool readOnly = false) : readOnly_(readOnly) {}
    Text GetText() const override { return text_; }
    void SetText(const Text& text) override { text_ = text; }
    FontStyles GetFontStyle() const override { return style_; }
    void SetFontStyle(FontStyles style) override { style_ = style; }
    bool GetReadOnly() const override { return readOnly_; }
    void SetReadOnly(bool readOnly) override { readOnly_ = readOnly; }
    void SetFocus() override { ++focusCount_; }
    int FocusCount() const { return focusCount_; }

private:
    Text text_;
    FontStyles style_ = 0;
    bool readOnly_;
    int focusCount_ = 0;
};

class ModelLabel : public LabelControl {
public:
    ModelLabel(Text caption, bool visible) : caption_(std::move(caption)), visible_(visible) {}
    Text GetCaption() const override { return caption_; }
    void SetCaption(const Text& caption) override { caption_ = caption; }
    bool GetVisible() const override { return visible_; }
    void SetVisible(bool visible) override { visible_ = visible; }

private:
    Text caption_;
    bool visible_;
};

class ModelComboBox : public ComboBoxControl {
public:
    ModelComboBox(std::vector<Text> items, int itemIndex) : items_(std::move(items)), index_(itemIndex) {}
    int GetItemIndex() const override { return index_; }
    Text GetText() const override;
    bool GetVisible() const override { return visible_; }
    void SetVisible(bool visible) override { visible_ = visible; }
    // -1 or an index outside the items selects nothing.
    void SetItemIndex(int index);
    const std::vector<Text>& Items() const { return items_; }

private:
    std::vector<Text> items_;
    int index_;
    bool visible_ = true;
};

class ModelButton : public ButtonControl {
public:
    bool GetEnabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }

private:
    bool enabled_ = true;
};

class ModelGrid : public StringGridControl {
public:
    ModelGrid() : store_(5, 2) {}
    int GetRowCount() const override { return store_.RowCount(); }
    void SetRowCount(int rows) override { store_.SetRowCount(rows); }
    Text GetCell(int col, int row) const override { return store_.Cell(col, row); }
    void SetCell(int col, int row, Text text) override { store_.SetCell(col, row, std::move(text)); }
    void ClearColumn(int col) override { store_.ClearColumn(col); }
    const CellStore& Store() const { return store_; }

private:
    CellStore store_;
};

class CountingBeeper : public Beeper {
public:
    void MessageBeep(unsigned type) override { beeps_.push_back(type); }
    const std::vector<unsigned>& Beeps() const { return beeps_; }

private:
    std::vector<unsigned> beeps_;
};

// The main window as it stands after FormCreate: empty fields, Edit7 to
// Edit10 read-only, ComboBox1 on "length of each segment" and Label7 naming
// the count, the other boxes on their item 0, the labels behind the boxes
// hidden, the grid with its header row and one empty data row.
class MainFormModel {
public:
    MainFormModel();
    MainFormModel(const MainFormModel&) = delete;
    MainFormModel& operator=(const MainFormModel&) = delete;

    MainFormControls Controls();
    EditControl& Edit(int number);  // 1 to 10

    ModelEdit Edit1, Edit2, Edit3, Edit4, Edit5, Edit6;
    ModelEdit Edit7{true}, Edit8{true}, Edit9{true}, Edit10{true};
    ModelLabel Label4, Label5, Label6, Label7;
    ModelComboBox ComboBox1, ComboBox2, ComboBox3;
    ModelButton Button1;
    ModelGrid StringGrid1;
    CountingBeeper Sound;
};

}  // namespace quindara
