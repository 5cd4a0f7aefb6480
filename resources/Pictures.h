#pragma once

#include <QStringList>

// Where the pictures compiled into the program are found (Qt resource paths).
namespace pictures {

inline constexpr const char* kExitClosed = ":/pictures/exit_closed.png";     // 70x70
inline constexpr const char* kExitOpen = ":/pictures/exit_open.png";         // 70x70, hover look
inline constexpr const char* kSummaryBar = ":/pictures/summary_bar.png";     // 747x29
inline constexpr const char* kSaveButton = ":/pictures/save_button.png";     // 93x29
inline constexpr const char* kStartNew = ":/pictures/start_new.png";         // 240x60
inline constexpr const char* kStartNewDown = ":/pictures/start_new_down.png";
inline constexpr const char* kStartLoad = ":/pictures/start_load.png";       // 240x60
inline constexpr const char* kStartLoadDown = ":/pictures/start_load_down.png";
inline constexpr const char* kConsentOuter = ":/pictures/consent_outer.png"; // 16x256, stretched
inline constexpr const char* kConsentInner = ":/pictures/consent_inner.png"; // 16x256, stretched
inline constexpr const char* kStartWindow = ":/pictures/start_window.png";   // 273x410
inline constexpr const char* kKeypad = ":/pictures/keypad.png";             // 124x115, the keypad face
inline constexpr const char* kBasicTitle = ":/pictures/basic_title.png";         // 190x24
inline constexpr const char* kBasicTotals = ":/pictures/basic_totals.png";       // 257x24
inline constexpr const char* kPanelGradient = ":/pictures/panel_gradient.png";   // 257x260
inline constexpr const char* kStaffPanel = ":/pictures/staff_panel.png";         // 257x130
inline constexpr const char* kStaffMeals = ":/pictures/staff_meals.png";         // 145x16
inline constexpr const char* kStaffLodging = ":/pictures/staff_lodging.png";     // 249x57
inline constexpr const char* kPremisesRent = ":/pictures/premises_rent.png";     // 249x49
inline constexpr const char* kPremisesAddress = ":/pictures/premises_address.png"; // 249x81

// Every path above, in that order.
const QStringList& all();

}  // namespace pictures
