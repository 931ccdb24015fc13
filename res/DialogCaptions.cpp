/*
 * Keeps one fixed table per dialog template, pairing a caption's English template text with the ID
 * of the control it names. A lookup by template number picks the table and hands it out by
 * reference. Captions are keyed by text because many of their labels have kNoId, so a text edited
 * in res/DialogTemplates.cpp must be edited here too, down to odd spaces and full-width colons.
 */
#include "res/DialogCaptions.h"

#include "res/DialogTemplates.h"

namespace res {

// The first call builds every table, whichever template it asks for; they then last until the
// program ends, so callers may keep the reference.
const std::vector<CaptionLink>& Captions(int templateId) {
    static const std::vector<CaptionLink> none;
    static const std::vector<CaptionLink> mainWindow = {
        {"Firmware Version :", main_window::kFirmwareVersionLabel},
        {"Software Version :", main_window::kSoftwareVersionLabel},
    };
    // Each stage row: "X:" names its X slider, "Y:" its Y slider. The edits at
    // the row's end carry names of their own.
    static const std::vector<CaptionLink> basicSettings = {
        {"CPI Levels：", basic::kStageCountCombo},
        {"LOD:", basic::kLodCombo},
        {"X:", basic::kStageXSlider[0]},
        {"Y:", basic::kStageYSlider[0]},
        {"X:", basic::kStageXSlider[1]},
        {"Y:", basic::kStageYSlider[1]},
        {"X:", basic::kStageXSlider[2]},
        {"Y:", basic::kStageYSlider[2]},
        {"X:", basic::kStageXSlider[3]},
        {"Y:", basic::kStageYSlider[3]},
    };
    // The two "SPDT:" links must stay left before right, as their labels stand in the template;
    // swapped, each list would get the other button's caption.
    static const std::vector<CaptionLink> advancedSettings = {
        {"Polling Rate", advanced::kPollingRateCombo},
        {"Left Button Multiclick Filter", advanced::kRowSlider[0]},
        {"Right Button Multiclick Filter", advanced::kRowSlider[1]},
        {"Middle Button Multiclick Filter", advanced::kRowSlider[2]},
        {"Forward Button Multiclick Filter", advanced::kRowSlider[3]},
        {"Back Button Multiclick Filter", advanced::kRowSlider[4]},
        {"SPDT:", advanced::kLeftSpdtCombo},
        {"SPDT:", advanced::kRightSpdtCombo},
    };
    // The first row is keyed by its template text, "Right Button", although that row stands for
    // the left button in left-handed mode.
    static const std::vector<CaptionLink> buttonMapping = {
        {"Right Button", buttons::kRowButton[0]},   {"Middle Button", buttons::kRowButton[1]},
        {"Forward Button", buttons::kRowButton[2]}, {"Back Button", buttons::kRowButton[3]},
        {"Wheel Up", buttons::kRowButton[4]},       {"Wheel Down", buttons::kRowButton[5]},
    };
    static const std::vector<CaptionLink> fixedCpi = {
        {"X:", fixed_cpi::kXSlider},
        {"Y:", fixed_cpi::kYSlider},
    };
    // The target is itself a label, empty in the template and without an accessible name.
    static const std::vector<CaptionLink> keyboardKey = {
        {"Enter a key:", keyboard::kKeyNameLabel},
    };
    switch (templateId) {
    case main_window::kTemplate: return mainWindow;
    case basic::kTemplate: return basicSettings;
    case advanced::kTemplate: return advancedSettings;
    case buttons::kTemplate: return buttonMapping;
    case fixed_cpi::kTemplate: return fixedCpi;
    case keyboard::kTemplate: return keyboardKey;
    // Unlike Template(), which throws for an unknown number, this yields an empty table.
    default: return none;
    }
}

}  // namespace res
