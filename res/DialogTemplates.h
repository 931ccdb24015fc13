// The six dialog templates as data: every control with its ID, kind, text and
// rectangle in dialog units, in template order (which is also the Tab order).
// No window code here; platform/DialogBuilder turns a template into widgets.
#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace res {

enum class ControlKind {
    GroupBox,
    Label,          // static text
    PushButton,
    CheckBox,
    DropDownList,   // combo box, choice from the list only
    DropDownCombo,  // combo box with an editable field
    Edit,
    Slider,         // horizontal trackbar
    TabControl,
    ColourSwatch,   // owner-drawn static that paints a stage colour
};

// Style bits of a control, as the templates give them.
enum ControlStyle : unsigned {
    kNoStyle = 0,
    kHidden = 1u << 0,
    kTabStop = 1u << 1,
    kNumeric = 1u << 2,       // edit accepts typed digits only
    kBorder = 1u << 3,
    kAutoHScroll = 1u << 4,   // edit scrolls its text horizontally
    kVScroll = 1u << 5,       // drop-down list with a vertical scroll bar
    kCentred = 1u << 6,       // static text centred horizontally
    kAutoCheck = 1u << 7,     // check box ticks itself on a click
    kTabButtons = 1u << 8,    // tab control draws its tabs as buttons
    kMultiLine = 1u << 9,     // tab control may wrap its tabs onto several rows
};

// Style bits of the dialog window itself.
enum DialogStyle : unsigned {
    kNoDialogStyle = 0,
    kCaption = 1u << 0,
    kSystemMenu = 1u << 1,
    kMinimizeBox = 1u << 2,
    kSizingBorder = 1u << 3,
    kModalFrame = 1u << 4,
    kTaskBarButton = 1u << 5,
};

enum class DialogKind { ChildPage, Popup };

// A rectangle in dialog units: origin relative to the dialog's client area.
struct UnitRect {
    int x;
    int y;
    int width;
    int height;  // for a combo box: the height of its open drop-down
};

inline constexpr int kNoId = -1;

struct ControlTemplate {
    int id;  // kNoId for a control the code never addresses
    ControlKind kind;
    std::string_view text;  // UTF-8, exactly as shown
    UnitRect rect;
    unsigned style;
    // Name for assistive tools, given to controls that have no text of their
    // own; never to labels, which are read by their text.
    std::string_view accessibleName;
    std::vector<std::string_view> items;  // combo box entries, in list order
};

struct DialogTemplate {
    int id;
    DialogKind kind;
    unsigned style;
    std::string_view caption;  // empty for child pages
    int width;                 // dialog units
    int height;
    std::string_view fontName;
    int fontPointSize;
    std::vector<ControlTemplate> controls;  // template order = Tab order
};

// The template with that number; throws std::out_of_range for any other number.
const DialogTemplate& Template(int id);

// The control of `dialog` with that ID, or nullptr. IDs are unique within a dialog.
const ControlTemplate* FindControl(const DialogTemplate& dialog, int id);

// Main window (template 102).
namespace main_window {
inline constexpr int kTemplate = 102;
inline constexpr int kFirmwareVersionCaption = 1065;  // "Firmware Version :"
inline constexpr int kFirmwareVersionLabel = 1027;
inline constexpr int kSoftwareVersionLabel = 1029;
inline constexpr int kFactoryResetButton = 1039;
inline constexpr int kTabControl = 1060;
inline constexpr int kApplyButton = 1043;
}  // namespace main_window

// Basic Settings page (template 135). Per-stage arrays are indexed by stage 0..3.
namespace basic {
inline constexpr int kTemplate = 135;
inline constexpr int kStageCountCombo = 1019;
inline constexpr int kLodCombo = 1024;
inline constexpr int kXySettingsCheck = 1063;
inline constexpr int kAngleSnappingCheck = 1064;
inline constexpr int kRippleControlCheck = 1065;
inline constexpr int kApplyCpiButton = 1059;           // hidden, no effect
inline constexpr int kSurfaceCalibrationButton = 1061; // hidden, no effect
inline constexpr std::array<int, 4> kStageLabel = {1033, 1034, 1035, 1036};
inline constexpr std::array<int, 4> kStageXLabel = {1044, 1046, 1048, 1050};
inline constexpr std::array<int, 4> kStageYLabel = {1045, 1047, 1049, 1051};
inline constexpr std::array<int, 4> kStageXSlider = {1029, 1030, 1031, 1032};
inline constexpr std::array<int, 4> kStageYSlider = {1037, 1038, 1040, 1041};
inline constexpr std::array<int, 4> kStageXEdit = {1020, 1021, 1022, 1023};
inline constexpr std::array<int, 4> kStageYEdit = {1025, 1026, 1027, 1042};
inline constexpr std::array<int, 4> kStageSwatch = {1039, 1043, 1052, 1053};
}  // namespace basic

// Advanced Settings page (template 140). Row arrays run Left, Right, Middle,
// Forward, Back.
namespace advanced {
inline constexpr int kTemplate = 140;
inline constexpr int kMotionSyncCheck = 1028;
inline constexpr int kPollingRateCombo = 1061;
inline constexpr int kSlamclickFilterCheck = 1029;
inline constexpr int kGlassModeCheck = 1031;
inline constexpr int kLeftSpdtCombo = 1062;
inline constexpr int kRightSpdtCombo = 1063;
inline constexpr std::array<int, 5> kRowSlider = {1066, 1067, 1033, 1035, 1037};
inline constexpr std::array<int, 5> kRowEdit = {1068, 1069, 1070, 1071, 1024};
inline constexpr std::array<int, 5> kRowLabel = {1044, 1045, 1046, 1047, 1048};
}  // namespace advanced

// Button Mapping page (template 139). Row buttons run from the first row
// (right button, or left when left-handed) down to wheel down.
namespace buttons {
inline constexpr int kTemplate = 139;
inline constexpr int kLeftHandedCheck = 1028;
inline constexpr int kFirstRowCaption = 1076;
inline constexpr std::array<int, 6> kRowButton = {1039, 1040, 1041, 1042, 1043, 1044};
}  // namespace buttons

// Fixed CPI dialog (template 150).
namespace fixed_cpi {
inline constexpr int kTemplate = 150;
inline constexpr int kXEdit = 1078;
inline constexpr int kXSlider = 1077;
inline constexpr int kXySettingsCheck = 1063;
inline constexpr int kXLabel = 1044;
inline constexpr int kYEdit = 1079;
inline constexpr int kYSlider = 1080;
inline constexpr int kYLabel = 1045;
inline constexpr int kOkButton = 1039;
}  // namespace fixed_cpi

// Keyboard key capture dialog (template 152).
namespace keyboard {
inline constexpr int kTemplate = 152;
inline constexpr int kKeyNameLabel = 1074;
inline constexpr int kShiftCheck = 1075;
inline constexpr int kCtrlCheck = 1076;
inline constexpr int kWinCheck = 1077;
inline constexpr int kAltCheck = 1078;
inline constexpr int kOkButton = 1039;
}  // namespace keyboard

}  // namespace res
