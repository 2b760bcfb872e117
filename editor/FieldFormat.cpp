#include "FieldFormat.h"

#include "core/Constants.h"
#include "core/GenRtn.h"
#include "core/SharedState.h"

int FieldCheckFailed = 0;

std::string FormatTraceField(double value, int n) {
    return FormatFixed(value, TraceFieldWidth[static_cast<std::size_t>(n)],
                       TraceFieldDecimals[static_cast<std::size_t>(n)]);
}

std::string FormatSpinField(double value, int j) {
    return FormatFixed(value, SpinFieldWidth[static_cast<std::size_t>(j)],
                       SpinFieldDecimals[static_cast<std::size_t>(j)]);
}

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
