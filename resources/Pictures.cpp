#include "Pictures.h"

namespace pictures {

const QStringList& all() {
    static const QStringList paths{
        kExitClosed,  kExitOpen,      kSummaryBar,   kSaveButton,
        kStartNew,    kStartNewDown,  kStartLoad,    kStartLoadDown,
        kConsentOuter, kConsentInner, kStartWindow,
        kKeypad,
        kBasicTitle, kBasicTotals, kPanelGradient, kStaffPanel,
        kStaffMeals, kStaffLodging, kPremisesRent, kPremisesAddress,
    };
    return paths;
}

}  // namespace pictures
