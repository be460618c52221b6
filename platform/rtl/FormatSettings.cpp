/*
 * Builds one settings object on first call; later calls share it.
 */
#include "platform/rtl/FormatSettings.h"

namespace rtl {

FormatSettings& DefaultFormatSettings()
{
    static FormatSettings settings;
    return settings;
}

} // namespace rtl
