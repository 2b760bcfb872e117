// The bullet-length factor file "AB_BELF.Qkw": any file read into the factors, which the
// bullet-length estimate then uses with every body, tip and shape code.
#include "FuzzProgram.h"

#include "core/GenRtn.h"
#include "tracefiles/DefaultTrace.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    StartFuzzProgram();
    WriteFuzzFile(ABBelfFileName, data, size);
    ReadBulletLengthFactors(ABBelfFileName);
    // Every code of each kind, also those beyond the tables, with coefficients on both
    // sides of the shape limits.
    for (int code = -1; code <= 15; ++code)
        for (const double bc : {0.05, 0.45, 1.5}) CalcBulletLength(code, code % 11, code % 12, bc, 168, 0.308);
    return 0;
}
