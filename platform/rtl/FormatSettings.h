#pragma once
// The regional settings under which the run-time routines turn numbers and
// dates into text and back. The module runs with the Brazilian settings:
// decimal comma, thousands point, dates as dd/mm/yyyy.
#include <array>
#include <string>

namespace rtl {

struct FormatSettings {
    char DecimalSeparator = ',';
    char ThousandSeparator = '.';
    char DateSeparator = '/';
    char TimeSeparator = ':';
    std::string ShortDateFormat = "dd/mm/yyyy";
    std::string LongDateFormat = "dddd, d' de 'mmmm' de 'yyyy";
    std::string ShortTimeFormat = "hh:nn";
    std::string LongTimeFormat = "hh:nn:ss";
    std::string TimeAMString = "AM";
    std::string TimePMString = "PM";
    std::array<std::string, 12> ShortMonthNames{
        "jan", "fev", "mar", "abr", "mai", "jun", "jul", "ago", "set", "out", "nov", "dez"};
    std::array<std::string, 12> LongMonthNames{
        "janeiro", "fevereiro", "março", "abril", "maio", "junho",
        "julho", "agosto", "setembro", "outubro", "novembro", "dezembro"};
    // Sunday first, as DayOfWeek counts.
    std::array<std::string, 7> ShortDayNames{"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};
    std::array<std::string, 7> LongDayNames{
        "domingo", "segunda-feira", "terça-feira", "quarta-feira",
        "quinta-feira", "sexta-feira", "sábado"};
    // Two-digit years read by StrToDate fall within this many years before
    // the current year and the rest of the century after it.
    int TwoDigitYearCenturyWindow = 50;
};

// The process-wide settings every routine uses when it is given none. The
// host and the module share this one instance (the library is shared).
FormatSettings& DefaultFormatSettings();

} // namespace rtl
