#include "FieldFormat.h"

#include "core/Constants.h"

int FieldCheckFailed = 0;

std::string RangeErrorText(const std::string& maxText, const std::string& minText) {
    const std::string crlf(CrLf);
    return "<<< Range Error >>>" + crlf + crlf + "Maximum: " + maxText + crlf + " Minimum: " + minText;
}

std::string ClockErrorText(bool missingColon) {
    const std::string crlf(CrLf);
    const std::string heading = missingColon ? "<<< Missing Colon \":\" >>>" : "<<< Range Error >>>";
    return heading + crlf + crlf + "Maximum: Hour 12, Minute 59" + crlf + " Minimum: Hour 1, Minute 0" + crlf +
           crlf + " Example: 12:30  or  03:00";
}
