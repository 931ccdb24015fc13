#include "res/DialogTemplates.h"

#include <stdexcept>
#include <string>

// Marks a text for lupdate. Its translation happens where a control is built
// (platform/DialogBuilder), in the context "Dialog"; this data stays in English.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif

namespace res {
namespace {

// One maker per kind, carrying the styles every control of that kind has in
// these templates; rows add only what sets a control apart.
ControlTemplate Group(int id, std::string_view text, UnitRect r) {
    return {id, ControlKind::GroupBox, text, r, kNoStyle, {}, {}};
}

// A label is read by its text, a shown value included; it takes no name.
ControlTemplate Label(int id, std::string_view text, UnitRect r, unsigned extra = kNoStyle) {
    return {id, ControlKind::Label, text, r, extra, {}, {}};
}

ControlTemplate Button(int id, std::string_view text, UnitRect r, unsigned extra = kNoStyle) {
    return {id, ControlKind::PushButton, text, r, kTabStop | extra, {}, {}};
}

ControlTemplate Check(int id, std::string_view text, UnitRect r) {
    return {id, ControlKind::CheckBox, text, r, kTabStop | kAutoCheck, {}, {}};
}

ControlTemplate List(int id, std::vector<std::string_view> items, UnitRect r,
                     std::string_view accessibleName, unsigned extra = kNoStyle) {
    return {id, ControlKind::DropDownList, {}, r, kTabStop | extra, accessibleName, std::move(items)};
}

ControlTemplate EditableCombo(int id, std::vector<std::string_view> items, UnitRect r,
                              std::string_view accessibleName) {
    return {id,       ControlKind::DropDownCombo, {}, r, kTabStop | kVScroll, accessibleName,
            std::move(items)};
}

ControlTemplate NumberEdit(int id, UnitRect r, std::string_view accessibleName) {
    return {id, ControlKind::Edit, {}, r, kTabStop | kBorder | kNumeric | kAutoHScroll,
            accessibleName, {}};
}

ControlTemplate Slider(int id, UnitRect r, std::string_view accessibleName) {
    return {id, ControlKind::Slider, {}, r, kTabStop, accessibleName, {}};
}

ControlTemplate Swatch(int id, UnitRect r, std::string_view accessibleName) {
    return {id, ControlKind::ColourSwatch, {}, r, kNoStyle, accessibleName, {}};
}

DialogTemplate MainWindow() {
    return {
        main_window::kTemplate,
        DialogKind::Popup,
        kCaption | kSystemMenu | kMinimizeBox | kSizingBorder | kTaskBarButton,
        //: The window's title, also its message boxes' title; the product name stays
        QT_TRANSLATE_NOOP("Dialog",
                          "Quillex Brevin 8k Cinderlake Limited Edition Configuration Tool"),
        445, 437, "MS Shell Dlg", 8,
        {
            //: Title of the frame with the mouse's firmware version and this tool's version
            Group(kNoId, QT_TRANSLATE_NOOP("Dialog", "Info"), {13, 7, 419, 69}),
            //: Caption of the mouse's firmware version (V1.11). The English keeps a space
            //: before its colon; write the colon as your language does
            Label(1065, QT_TRANSLATE_NOOP("Dialog", "Firmware Version :"), {22, 25, 62, 12}),
            Label(1027, "", {87, 26, 42, 12}),
            //: Caption of this tool's own version. The English keeps a space before its colon;
            //: write the colon as your language does
            Label(kNoId, QT_TRANSLATE_NOOP("Dialog", "Software Version :"), {22, 46, 62, 12}),
            Label(1029, "", {87, 47, 42, 12}),
            //: Button: returns the mouse to its factory settings at once, with no question. Say
            //: what it does (factory settings), not just "Reset"
            Button(1039, QT_TRANSLATE_NOOP("Dialog", "Factory Reset"), {368, 53, 54, 14}),
            {1060, ControlKind::TabControl, {}, {12, 88, 420, 308},
             kTabStop | kBorder | kTabButtons | kMultiLine,
             //: Accessible name of the tab bar that switches between the three pages; read by
             //: screen readers, not shown
             QT_TRANSLATE_NOOP("Dialog", "Settings pages"), {}},
            //: Button: writes the settings shown into the mouse. Capitals as in the English
            Button(1043, QT_TRANSLATE_NOOP("Dialog", "APPLY"), {372, 410, 50, 14}),
        },
    };
}

DialogTemplate BasicSettings() {
    return {
        basic::kTemplate,
        DialogKind::ChildPage,
        kNoDialogStyle,
        "",
        418, 334, "MS Shell Dlg", 8,
        {
            //: Caption of the list that chooses how many CPI levels (1 to 4) the mouse steps
            //: through. The English shows a full-width colon; write the colon as your language
            //: does
            Label(kNoId, QT_TRANSLATE_NOOP("Dialog", "CPI Levels："), {24, 41, 42, 8}),
            List(1019, {"1", "2", "3", "4"}, {66, 39, 66, 66},
                //: Accessible name of the list of how many CPI levels are used; read by screen
                //: readers
                QT_TRANSLATE_NOOP("Dialog", "CPI Levels")),
            //: Check box of the first CPI level: ticked, the level's colour shows on the mouse.
            //: CPI stays in English
            Label(1033, QT_TRANSLATE_NOOP("Dialog", "CPI 1"), {15, 70, 24, 8}),
            //: Accessible name of the edit with the first level's CPI on the X axis; read by
            //: screen readers
            NumberEdit(1020, {367, 65, 41, 14}, QT_TRANSLATE_NOOP("Dialog", "CPI 1 X value")),
            Label(1034, QT_TRANSLATE_NOOP("Dialog", "CPI 2"), {15, 123, 24, 8}),
            NumberEdit(1021, {366, 120, 42, 14}, QT_TRANSLATE_NOOP("Dialog", "CPI 2 X value")),
            Label(1035, QT_TRANSLATE_NOOP("Dialog", "CPI 3"), {15, 185, 24, 8}),
            NumberEdit(1022, {366, 180, 42, 14}, QT_TRANSLATE_NOOP("Dialog", "CPI 3 X value")),
            Label(1036, QT_TRANSLATE_NOOP("Dialog", "CPI 4"), {15, 245, 24, 8}),
            NumberEdit(1023, {366, 240, 42, 14}, QT_TRANSLATE_NOOP("Dialog", "CPI 4 X value")),
            //: Accessible name of the slider of the first level's CPI on the X axis; read by
            //: screen readers
            Slider(1029, {60, 66, 300, 15}, QT_TRANSLATE_NOOP("Dialog", "CPI 1 X slider")),
            Slider(1030, {60, 120, 300, 15}, QT_TRANSLATE_NOOP("Dialog", "CPI 2 X slider")),
            Slider(1031, {60, 180, 300, 15}, QT_TRANSLATE_NOOP("Dialog", "CPI 3 X slider")),
            Slider(1032, {60, 240, 300, 15}, QT_TRANSLATE_NOOP("Dialog", "CPI 4 X slider")),
            Button(1059,
                //: Accessible name of the button that stores the CPI levels; read by screen
                //: readers
                QT_TRANSLATE_NOOP("Dialog", "Apply CPI settings"), {321, 294, 90, 18}, kHidden),
            //: Check box: ticked, each CPI level has its own X and Y values; unticked, X and Y
            //: move together
            Check(1063, QT_TRANSLATE_NOOP("Dialog", "X/Y Settings"), {152, 39, 54, 10}),
            List(1024, {"0.7mm", "1mm", "2mm"}, {66, 15, 66, 66},
                //: Accessible name of the lift-off distance list (LOD stays in English); read
                //: by screen readers
                QT_TRANSLATE_NOOP("Dialog", "LOD")),
            //: Caption of the lift-off distance list: how high the mouse may be lifted before
            //: it stops tracking. LOD stays in English
            Label(kNoId, QT_TRANSLATE_NOOP("Dialog", "LOD:"), {43, 16, 18, 8}),
            //: Check box: the sensor straightens nearly straight movements. Gamers usually keep
            //: the English name
            Check(1064, QT_TRANSLATE_NOOP("Dialog", "Angle Snapping"), {152, 15, 65, 10}),
            //: Check box: the sensor smooths jitter at high CPI. Gamers usually keep the
            //: English name
            Check(1065, QT_TRANSLATE_NOOP("Dialog", "Ripple Control"), {240, 39, 60, 10}),
            //: Caption of a CPI value on the horizontal axis
            Label(1044, QT_TRANSLATE_NOOP("Dialog", "X:"), {42, 70, 12, 8}),
            NumberEdit(1025, {367, 84, 41, 14}, QT_TRANSLATE_NOOP("Dialog", "CPI 1 Y value")),
            Slider(1037, {60, 85, 300, 15}, QT_TRANSLATE_NOOP("Dialog", "CPI 1 Y slider")),
            Label(1045, QT_TRANSLATE_NOOP("Dialog", "Y:"), {42, 89, 12, 8}),
            Label(1046, QT_TRANSLATE_NOOP("Dialog", "X:"), {42, 123, 12, 8}),
            Label(1047, QT_TRANSLATE_NOOP("Dialog", "Y:"), {42, 146, 12, 8}),
            Slider(1038, {60, 143, 300, 15}, QT_TRANSLATE_NOOP("Dialog", "CPI 2 Y slider")),
            NumberEdit(1026, {366, 144, 42, 14}, QT_TRANSLATE_NOOP("Dialog", "CPI 2 Y value")),
            Label(1048, QT_TRANSLATE_NOOP("Dialog", "X:"), {42, 185, 12, 8}),
            Label(1049, QT_TRANSLATE_NOOP("Dialog", "Y:"), {42, 208, 12, 8}),
            Slider(1040, {60, 205, 300, 15}, QT_TRANSLATE_NOOP("Dialog", "CPI 3 Y slider")),
            NumberEdit(1027, {366, 206, 42, 14}, QT_TRANSLATE_NOOP("Dialog", "CPI 3 Y value")),
            Label(1050, QT_TRANSLATE_NOOP("Dialog", "X:"), {42, 246, 12, 8}),
            Label(1051, QT_TRANSLATE_NOOP("Dialog", "Y:"), {42, 269, 12, 8}),
            Slider(1041, {60, 266, 300, 15}, QT_TRANSLATE_NOOP("Dialog", "CPI 4 Y slider")),
            NumberEdit(1042, {366, 267, 42, 14}, QT_TRANSLATE_NOOP("Dialog", "CPI 4 Y value")),
            Button(1061,
                //: Accessible name of the colour swatches' area; read by screen readers
                QT_TRANSLATE_NOOP("Dialog", "Surface Calibration"), {240, 11, 168, 18}, kHidden),
            //: Accessible name of the colour swatch of the first CPI level; read by screen
            //: readers
            Swatch(1039, {15, 82, 15, 8}, QT_TRANSLATE_NOOP("Dialog", "CPI 1 colour")),
            Swatch(1043, {15, 134, 15, 8}, QT_TRANSLATE_NOOP("Dialog", "CPI 2 colour")),
            Swatch(1052, {15, 196, 15, 8}, QT_TRANSLATE_NOOP("Dialog", "CPI 3 colour")),
            Swatch(1053, {15, 256, 15, 8}, QT_TRANSLATE_NOOP("Dialog", "CPI 4 colour")),
        },
    };
}

DialogTemplate AdvancedSettings() {
    const std::vector<std::string_view> spdtModes = {
        //: An SPDT switch mode: off, the button uses its ordinary switch and filter. Shown in a
        //: list as a state, not an action
        QT_TRANSLATE_NOOP("Dialog", "OFF"),
        //: Name of an SPDT switch mode; a name, usually kept as it is
        QT_TRANSLATE_NOOP("Dialog", "Zelo Speed Mode"),
        //: Name of an SPDT switch mode; a name, usually kept as it is
        QT_TRANSLATE_NOOP("Dialog", "Zelo Safe Mode"),
    };
    return {
        advanced::kTemplate,
        DialogKind::ChildPage,
        kNoDialogStyle,
        "",
        424, 298, "MS Shell Dlg", 8,
        {
            //: Check box: the sensor's reports are timed to the polling rate. Usually kept in
            //: English
            Check(1028, QT_TRANSLATE_NOOP("Dialog", "Motion Sync"), {23, 23, 54, 10}),
            List(1061, {"1000Hz", "2000Hz", "4000Hz", "8000Hz"}, {148, 22, 71, 57},
                 //: How often per second the mouse reports to the computer (1000 Hz to 8000
                 //: Hz); caption of its list and the list's accessible name
                 QT_TRANSLATE_NOOP("Dialog", "Polling Rate"), kVScroll),
            Label(kNoId, QT_TRANSLATE_NOOP("Dialog", "Polling Rate"), {101, 23, 39, 11}),
            NumberEdit(1068, {268, 54, 41, 14},
                //: Accessible name of the edit with the filter value; read by screen readers
                QT_TRANSLATE_NOOP("Dialog", "Left Button Multiclick Filter value")),
            Slider(1066, {122, 54, 138, 15},
                //: Caption of a slider: the debounce filter that drops extra clicks a worn
                //: switch produces (chatter). Also the slider's accessible name
                QT_TRANSLATE_NOOP("Dialog", "Left Button Multiclick Filter")),
            Label(1044,
                QT_TRANSLATE_NOOP("Dialog", "Left Button Multiclick Filter"), {21, 59, 87, 8}),
            NumberEdit(1069, {268, 90, 41, 14},
                QT_TRANSLATE_NOOP("Dialog", "Right Button Multiclick Filter value")),
            Slider(1067, {122, 90, 138, 15},
                //: As "Left Button Multiclick Filter", for the right button
                QT_TRANSLATE_NOOP("Dialog", "Right Button Multiclick Filter")),
            Label(1045,
                QT_TRANSLATE_NOOP("Dialog", "Right Button Multiclick Filter"), {21, 95, 93, 8}),
            NumberEdit(1070, {268, 126, 41, 14},
                QT_TRANSLATE_NOOP("Dialog", "Middle Button Multiclick Filter value")),
            Slider(1033, {122, 126, 138, 15},
                //: As "Left Button Multiclick Filter", for the middle button
                QT_TRANSLATE_NOOP("Dialog", "Middle Button Multiclick Filter")),
            Label(1046,
                QT_TRANSLATE_NOOP("Dialog", "Middle Button Multiclick Filter"), {21, 131, 99, 8}),
            NumberEdit(1071, {268, 165, 41, 14},
                QT_TRANSLATE_NOOP("Dialog", "Forward Button Multiclick Filter value")),
            Slider(1035, {122, 162, 138, 15},
                //: As "Left Button Multiclick Filter", for the front thumb button
                QT_TRANSLATE_NOOP("Dialog", "Forward Button Multiclick Filter")),
            Label(1047,
                QT_TRANSLATE_NOOP("Dialog", "Forward Button Multiclick Filter"), {21, 167, 99, 8}),
            NumberEdit(1024, {268, 198, 41, 14},
                QT_TRANSLATE_NOOP("Dialog", "Back Button Multiclick Filter value")),
            Slider(1037, {122, 198, 138, 15},
                //: As "Left Button Multiclick Filter", for the rear thumb button
                QT_TRANSLATE_NOOP("Dialog", "Back Button Multiclick Filter")),
            Label(1048,
                QT_TRANSLATE_NOOP("Dialog", "Back Button Multiclick Filter"), {21, 203, 93, 8}),
            //: Caption of the list of the button's SPDT switch modes. SPDT (a kind of switch)
            //: stays in English
            Label(kNoId, QT_TRANSLATE_NOOP("Dialog", "SPDT:"), {318, 55, 20, 8}),
            Label(kNoId, QT_TRANSLATE_NOOP("Dialog", "SPDT:"), {318, 91, 20, 8}),
            EditableCombo(1062, spdtModes, {340, 54, 72, 57},
                //: Accessible name of the left button's SPDT mode list; read by screen readers
                QT_TRANSLATE_NOOP("Dialog", "Left Button SPDT")),
            EditableCombo(1063, spdtModes, {340, 90, 72, 57},
                //: Accessible name of the right button's SPDT mode list; read by screen readers
                QT_TRANSLATE_NOOP("Dialog", "Right Button SPDT")),
            //: Check box: ignores clicks caused by slamming the mouse down
            Check(1029, QT_TRANSLATE_NOOP("Dialog", "Slamclick Filter"), {252, 23, 63, 10}),
            //: Check box: the sensor tracks on glass surfaces (the polling rate is then 1000
            //: Hz). Say "glass mode", not just "glass"
            Check(1031, QT_TRANSLATE_NOOP("Dialog", "Glass Mode"), {318, 23, 51, 10}),
        },
    };
}

DialogTemplate ButtonMapping() {
    return {
        buttons::kTemplate,
        DialogKind::ChildPage,
        kNoDialogStyle,
        "",
        413, 262, "MS Shell Dlg", 8,
        {
            //: Check box: swaps the left and right buttons
            Check(1028, QT_TRANSLATE_NOOP("Dialog", "Left-handed Mode"), {24, 18, 73, 10}),
            Label(1076, QT_TRANSLATE_NOOP("Dialog", "Right Button"), {25, 49, 42, 8}),
            Button(1039, QT_TRANSLATE_NOOP("Dialog", "RIGHT CLICK"), {90, 46, 132, 14}),
            Label(kNoId, QT_TRANSLATE_NOOP("Dialog", "Middle Button"), {24, 72, 51, 8}),
            Button(1040, QT_TRANSLATE_NOOP("Dialog", "MIDDLE CLICK"), {90, 69, 132, 14}),
            Label(kNoId, QT_TRANSLATE_NOOP("Dialog", "Forward Button"), {24, 93, 51, 8}),
            Button(1041, QT_TRANSLATE_NOOP("Dialog", "FORWARD"), {90, 91, 132, 14}),
            Label(kNoId, QT_TRANSLATE_NOOP("Dialog", "Back Button"), {24, 115, 55, 8}),
            Button(1042, QT_TRANSLATE_NOOP("Dialog", "BACK"), {90, 113, 132, 14}),
            Label(kNoId, QT_TRANSLATE_NOOP("Dialog", "Wheel Up"), {24, 136, 55, 8}),
            Button(1043, QT_TRANSLATE_NOOP("Dialog", "SCROLL UP"), {90, 134, 132, 14}),
            Label(kNoId, QT_TRANSLATE_NOOP("Dialog", "Wheel Down"), {24, 158, 55, 8}),
            Button(1044, QT_TRANSLATE_NOOP("Dialog", "SCROLL DOWN"), {90, 156, 132, 14}),
        },
    };
}

DialogTemplate FixedCpi() {
    return {
        fixed_cpi::kTemplate,
        DialogKind::Popup,
        kCaption | kSystemMenu | kModalFrame,
        QT_TRANSLATE_NOOP("Dialog", "FIXED CPI"),
        397, 137, "MS Shell Dlg", 8,
        {
            //: Accessible name of the fixed CPI's X edit; read by screen readers
            NumberEdit(1078, {344, 50, 41, 14}, QT_TRANSLATE_NOOP("Dialog", "X value")),
            Slider(1077, {27, 51, 300, 15}, QT_TRANSLATE_NOOP("Dialog", "X slider")),
            Check(1063, QT_TRANSLATE_NOOP("Dialog", "X/Y Settings"), {10, 17, 54, 10}),
            Label(1044, QT_TRANSLATE_NOOP("Dialog", "X:"), {11, 55, 12, 8}),
            NumberEdit(1079, {344, 69, 41, 14}, QT_TRANSLATE_NOOP("Dialog", "Y value")),
            Slider(1080, {27, 70, 300, 15}, QT_TRANSLATE_NOOP("Dialog", "Y slider")),
            Label(1045, QT_TRANSLATE_NOOP("Dialog", "Y:"), {11, 74, 12, 8}),
            Button(1039, QT_TRANSLATE_NOOP("Dialog", "OK"), {336, 108, 50, 14}),
        },
    };
}

DialogTemplate KeyboardKey() {
    return {
        keyboard::kTemplate,
        DialogKind::Popup,
        kCaption | kSystemMenu | kModalFrame,
        QT_TRANSLATE_NOOP("Dialog", "KEYBOARD KEY"),
        241, 143, "MS Shell Dlg", 8,
        {
            //: Caption in the key dialog, above the name of the key the user pressed
            Label(kNoId, QT_TRANSLATE_NOOP("Dialog", "Enter a key:"), {31, 30, 39, 8}),
            Label(1074, "", {76, 29, 62, 12}, kCentred),
            //: Check box in the key dialog: the key is sent with Shift held. As printed on your
            //: keyboards
            Check(1075, QT_TRANSLATE_NOOP("Dialog", "SHIFT"), {32, 68, 35, 10}),
            //: Check box in the key dialog: the key is sent with Control held. As printed on
            //: your keyboards
            Check(1076, QT_TRANSLATE_NOOP("Dialog", "CTRL"), {78, 68, 32, 10}),
            //: Check box in the key dialog: the key is sent with the Windows logo key held
            Check(1077, QT_TRANSLATE_NOOP("Dialog", "WIN"), {125, 68, 30, 10}),
            //: Check box in the key dialog: the key is sent with Alt held. As printed on your
            //: keyboards
            Check(1078, QT_TRANSLATE_NOOP("Dialog", "ALT"), {174, 68, 28, 10}),
            Button(1039, QT_TRANSLATE_NOOP("Dialog", "OK"), {147, 102, 50, 14}),
        },
    };
}

const std::array<DialogTemplate, 6>& AllTemplates() {
    static const std::array<DialogTemplate, 6> all = {
        MainWindow(), BasicSettings(), AdvancedSettings(), ButtonMapping(), FixedCpi(), KeyboardKey(),
    };
    return all;
}

}  // namespace

const DialogTemplate& Template(int id) {
    for (const DialogTemplate& t : AllTemplates()) {
        if (t.id == id) return t;
    }
    throw std::out_of_range("no dialog template " + std::to_string(id));
}

const ControlTemplate* FindControl(const DialogTemplate& dialog, int id) {
    if (id == kNoId) return nullptr;
    for (const ControlTemplate& c : dialog.controls) {
        if (c.id == id) return &c;
    }
    return nullptr;
}

}  // namespace res
