// The program-wide number format settings. The conversions read only the
// decimal separator; the other fields are filled for completeness.
#pragma once

namespace quindara {

struct FormatSettings {
    char16_t DecimalSeparator = u'.';
    char16_t ThousandSeparator = u',';
};

// The one record every conversion uses unless told otherwise. Written at
// start-up and on a settings change, on the GUI thread, between handlers.
FormatSettings& ProgramFormatSettings();

}  // namespace quindara
