/*
 * Builds the window model and hands it to the commands as MainFormControls, a set of references to
 * its own controls. Commands run through those references change the model, whose state can then
 * be read from its members.
 */
#include "form/form_model.h"

#include "form/main_form_commands.h"
#include "form/main_form_texts.h"

namespace quindara {

Text ModelComboBox::GetText() const {
    // The constructor takes an index unchecked, so the upper bound is tested here as well as -1.
    if (index_ < 0 || index_ >= static_cast<int>(items_.size())) return Text();
    return items_[static_cast<size_t>(index_)];
}

void ModelComboBox::SetItemIndex(int index) {
    index_ = (index >= 0 && index < static_cast<int>(items_.size())) ? index : -1;
}

MainFormModel::MainFormModel()
    : Label4(u"ارتفاع راس Hv", false),
      Label5(u"متراژ راس Lv", false),
      Label6(u" ", false),
      Label7(texts::kModeSegmentCount, true),
      ComboBox1({texts::kModeSegmentCount, texts::kModeSegmentLength}, 1),
      ComboBox2({texts::kStationVertex, texts::kStationStart, texts::kStationEnd}, 0),
      ComboBox3({texts::kElevationVertex, texts::kElevationStart, texts::kElevationEnd}, 0) {
    WriteGridHeaders(StringGrid1);
}

MainFormControls MainFormModel::Controls() {
    // Matched by position to the struct's members; the references are valid while this model
    // lives.
    return MainFormControls{Edit1,  Edit2,  Edit3,     Edit4,     Edit5,     Edit6,  Edit7,
                            Edit8,  Edit9,  Edit10,    Label4,    Label5,    Label6, Label7,
                            ComboBox1, ComboBox2, ComboBox3, Button1, StringGrid1, Sound};
}

EditControl& MainFormModel::Edit(int number) {
    ModelEdit* edits[] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5,
                          &Edit6, &Edit7, &Edit8, &Edit9, &Edit10};
    return *edits[number - 1];
}

}  // namespace quindara
