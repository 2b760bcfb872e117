// The unit labels of both unit systems, written once.
#include "UnitLabels.h"

TUnitLabels UnitLabelsOf(bool m) {
    return {m ? "m/s" : "f/s",   m ? "meters" : "feet", m ? "grams" : "grains",
            m ? "cm" : "in",     m ? "cm" : "inches",   m ? "mm" : "in",
            m ? "\xB0" "C" : "\xB0" "F", m ? "m/s" : "mph", m ? "joules" : "ft-lb"};
}
