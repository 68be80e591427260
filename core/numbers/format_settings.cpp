#include "numbers/format_settings.h"

namespace quindara {

FormatSettings& ProgramFormatSettings() {
    static FormatSettings settings;
    return settings;
}

}  // namespace quindara
