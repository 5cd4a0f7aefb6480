#include "Pictures.h"

namespace pictures {

const QStringList& all() {
    static const QStringList paths{
        kExitClosed,  kExitOpen,      kSummaryBar,   kSaveButton,
        kStartNew,    kStartNewDown,  kStartLoad,    kStartLoadDown,
        kConsentOuter, kConsentInner, kStartWindow,
        kKeypad,
    };
    return paths;
}

}  // namespace pictures
