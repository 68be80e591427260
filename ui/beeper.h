// The platform's beep for the calculation's rejected fields.
#pragma once

#include <windows.h>

#include "form/form_controls.h"

namespace quindara::ui {

class MessageBeeper : public Beeper {
public:
    void MessageBeep(unsigned type) override { ::MessageBeep(type); }
};

}  // namespace quindara::ui
