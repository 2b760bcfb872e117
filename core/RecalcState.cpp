#include "RecalcState.h"

int RecalcTrace = 1;
bool RecalcForTravisor = false;
std::array<bool, 12> CalcMsgSuppressed{};
