/*
 * Gathers the picture path constants into one list, which is built on the first call and returned
 * by reference from then on.
 */
#include "Pictures.h"

namespace pictures {

const QStringList& all()
{
    static const QStringList paths{
        kExitClosed,         kExitOpen,
        kSummaryBar,         kSaveButton,
        kSaveButtonDown,     kSaveWindow,
        kStartNew,           kStartNewDown,
        kStartLoad,          kStartLoadDown,
        kConsentOuter,       kConsentInner,
        kStartWindow,        kKeypad,
        kBasicTitle,         kBasicTotals,
        kPanelGradient,      kStaffPanel,
        kStaffMeals,         kStaffLodging,
        kPremisesRent,       kPremisesAddress,
        kEquipmentTitle,     kEquipmentAddWindow,
        kEquipmentTotalsBar, kEquipmentTotalsEnd,
    };
    // Built once from a copy of paths, so it has to be declared after it. The copy starts with the
    // 26 single pictures; the captions, materials, goods and print pictures bring it to 72.
    static const QStringList withLists = [] {
        QStringList all = paths;
        for (const char* p : kListCaptionDark)
            all << p;
        for (const char* p : kListCaptionLit)
            all << p;
        all << kMaterialsTitle << kMaterialsAddWindow << kGoodsAddWindow << kMaterialsTotalsBar << kMaterialsTotalsEnd;
        for (int i = 0; i < 4; ++i)
            all << kPrintButton[i] << kPrintButtonDown[i];
        all << kPrintOptions << kPrintSetupBox << kPrintPortrait << kPrintLandscape << kPrintPortraitBig
            << kPrintLandscapeBig << kPrintAnchor << kCopiesUp << kCopiesDown;
        return all;
    }();
    // The reference stays valid until the program ends, because the list is a static local.
    return withLists;
}

} // namespace pictures
