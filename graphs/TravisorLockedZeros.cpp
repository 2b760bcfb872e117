// The Explore window's call of the locked-zeros notice.
#include "TravisorLockedZeros.h"

bool ExploreAskLockedZeros(QWidget* view, bool& dontShowAgain) {
    (void)view;
    dontShowAgain = false;
    return true;
}
