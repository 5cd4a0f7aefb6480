#pragma once

#include <QStringList>

// Where the pictures compiled into the program are found (Qt resource paths).
namespace pictures {

inline constexpr const char* kExitClosed = ":/pictures/exit_closed.png";          // 70x70
inline constexpr const char* kExitOpen = ":/pictures/exit_open.png";              // 70x70, hover look
inline constexpr const char* kSummaryBar = ":/pictures/summary_bar.png";          // 747x29
inline constexpr const char* kSaveButton = ":/pictures/save_button.png";          // 93x29
inline constexpr const char* kSaveButtonDown = ":/pictures/save_button_down.png"; // 93x29, pressed
inline constexpr const char* kSaveWindow = ":/pictures/save_window.png";          // 281x105
inline constexpr const char* kStartNew = ":/pictures/start_new.png";              // 240x60
inline constexpr const char* kStartNewDown = ":/pictures/start_new_down.png";
inline constexpr const char* kStartLoad = ":/pictures/start_load.png"; // 240x60
inline constexpr const char* kStartLoadDown = ":/pictures/start_load_down.png";
inline constexpr const char* kConsentOuter = ":/pictures/consent_outer.png";       // 16x256, stretched
inline constexpr const char* kConsentInner = ":/pictures/consent_inner.png";       // 16x256, stretched
inline constexpr const char* kStartWindow = ":/pictures/start_window.png";         // 273x410
inline constexpr const char* kKeypad = ":/pictures/keypad.png";                    // 124x115, the keypad face
inline constexpr const char* kBasicTitle = ":/pictures/basic_title.png";           // 190x24
inline constexpr const char* kBasicTotals = ":/pictures/basic_totals.png";         // 257x24
inline constexpr const char* kPanelGradient = ":/pictures/panel_gradient.png";     // 257x260
inline constexpr const char* kStaffPanel = ":/pictures/staff_panel.png";           // 257x130
inline constexpr const char* kStaffMeals = ":/pictures/staff_meals.png";           // 145x16
inline constexpr const char* kStaffLodging = ":/pictures/staff_lodging.png";       // 249x57
inline constexpr const char* kPremisesRent = ":/pictures/premises_rent.png";       // 249x49
inline constexpr const char* kPremisesAddress = ":/pictures/premises_address.png"; // 249x81

inline constexpr const char* kEquipmentTitle = ":/pictures/equipment_title.png";          // 216x32
inline constexpr const char* kEquipmentAddWindow = ":/pictures/equipment_add.png";        // 385x49
inline constexpr const char* kEquipmentTotalsBar = ":/pictures/equipment_totals.png";     // 753x33
inline constexpr const char* kEquipmentTotalsEnd = ":/pictures/equipment_totals_end.png"; // 4x33
// Caption pictures of the catalogue lists, by list: 0..9 the equipment categories, 10 the raw
// materials, 11 the goods; 35x28 (0, 2: 35x27; 5: 34x27).
inline constexpr const char* kListCaptionDark[12] = {
    ":/pictures/list_dark_0.png", ":/pictures/list_dark_1.png",  ":/pictures/list_dark_2.png",
    ":/pictures/list_dark_3.png", ":/pictures/list_dark_4.png",  ":/pictures/list_dark_5.png",
    ":/pictures/list_dark_6.png", ":/pictures/list_dark_7.png",  ":/pictures/list_dark_8.png",
    ":/pictures/list_dark_9.png", ":/pictures/list_dark_10.png", ":/pictures/list_dark_11.png",
};
inline constexpr const char* kListCaptionLit[12] = {
    ":/pictures/list_lit_0.png", ":/pictures/list_lit_1.png",  ":/pictures/list_lit_2.png",
    ":/pictures/list_lit_3.png", ":/pictures/list_lit_4.png",  ":/pictures/list_lit_5.png",
    ":/pictures/list_lit_6.png", ":/pictures/list_lit_7.png",  ":/pictures/list_lit_8.png",
    ":/pictures/list_lit_9.png", ":/pictures/list_lit_10.png", ":/pictures/list_lit_11.png",
};

inline constexpr const char* kMaterialsTitle = ":/pictures/materials_title.png";          // 226x32
inline constexpr const char* kMaterialsAddWindow = ":/pictures/materials_add.png";        // 473x49
inline constexpr const char* kGoodsAddWindow = ":/pictures/goods_add.png";                // 473x49
inline constexpr const char* kMaterialsTotalsBar = ":/pictures/materials_totals.png";     // 753x33
inline constexpr const char* kMaterialsTotalsEnd = ":/pictures/materials_totals_end.png"; // 4x33

// The print panel: its function buttons 0..3 (open, page set-up, print, close) in the normal and
// the pressed look, 77x29.
inline constexpr const char* kPrintButton[4] = {
    ":/pictures/print_open.png",
    ":/pictures/print_setup.png",
    ":/pictures/print_go.png",
    ":/pictures/print_close.png",
};
inline constexpr const char* kPrintButtonDown[4] = {
    ":/pictures/print_open_down.png",
    ":/pictures/print_setup_down.png",
    ":/pictures/print_go_down.png",
    ":/pictures/print_close_down.png",
};
inline constexpr const char* kPrintOptions = ":/pictures/print_options.png";            // 93x322
inline constexpr const char* kPrintSetupBox = ":/pictures/print_setup_box.png";         // 455x150
inline constexpr const char* kPrintPortrait = ":/pictures/print_portrait.png";          // 49x65
inline constexpr const char* kPrintLandscape = ":/pictures/print_landscape.png";        // 49x65
inline constexpr const char* kPrintPortraitBig = ":/pictures/print_portrait_big.png";   // 69x97
inline constexpr const char* kPrintLandscapeBig = ":/pictures/print_landscape_big.png"; // 106x76
inline constexpr const char* kPrintAnchor = ":/pictures/print_anchor.png";              // 16x16
inline constexpr const char* kCopiesUp = ":/pictures/copies_up.png";                    // 17x12
inline constexpr const char* kCopiesDown = ":/pictures/copies_down.png";                // 17x12

// Every path above, in that order.
const QStringList& all();

} // namespace pictures
