#include "res/TranslationRoom.h"

#include <vector>

namespace res {
namespace {

struct Room {
    std::string_view languages;  // translation names, separated by spaces
    int templateId;
    int controlId;          // kNoId: the control is named by its text and top
    std::string_view text;  // a control without an ID: its English text
    int top;                // and the top of its template rectangle
    UnitRect rect;          // the rectangle it takes in those languages
};

// Language groups the table names.
#define LATIN "de fr es it pl pt_BR ru"
#define EAST_ASIAN "zh_CN ja ko"
#define PSEUDO "en_XA"

// Kept in template order within each template.
const std::vector<Room>& Table() {
    static const std::vector<Room> table = {
        // Main window: the versions' captions take a second line; "Factory
        // Reset" grows to the left, towards the versions.
        {PSEUDO, main_window::kTemplate, 1065, {}, 0, {22, 25, 62, 19}},
        {PSEUDO, main_window::kTemplate, kNoId, "Software Version :", 46, {22, 46, 62, 19}},
        {LATIN, main_window::kTemplate, 1039, {}, 0, {336, 53, 86, 14}},
        {PSEUDO, main_window::kTemplate, 1039, {}, 0, {348, 53, 74, 14}},
        // Basic Settings: captions grow to the left, towards the page's edge;
        // check boxes to the right, into the row's free space.
        {"es pt_BR " PSEUDO, basic::kTemplate, kNoId, "CPI Levels：", 41, {16, 41, 49, 8}},
        {"fr ru " PSEUDO, basic::kTemplate, 1063, {}, 0, {152, 39, 72, 10}},
        {"zh_CN ja", basic::kTemplate, kNoId, "LOD:", 16, {38, 16, 21, 8}},
        {PSEUDO, basic::kTemplate, kNoId, "LOD:", 16, {38, 16, 27, 8}},
        {PSEUDO, basic::kTemplate, 1064, {}, 0, {152, 15, 86, 10}},
        {PSEUDO, basic::kTemplate, 1065, {}, 0, {240, 39, 80, 10}},
        {PSEUDO, basic::kTemplate, 1044, {}, 0, {42, 70, 16, 8}},
        {PSEUDO, basic::kTemplate, 1045, {}, 0, {42, 89, 16, 8}},
        {PSEUDO, basic::kTemplate, 1046, {}, 0, {42, 123, 16, 8}},
        {PSEUDO, basic::kTemplate, 1047, {}, 0, {42, 146, 16, 8}},
        {PSEUDO, basic::kTemplate, 1048, {}, 0, {42, 185, 16, 8}},
        {PSEUDO, basic::kTemplate, 1049, {}, 0, {42, 208, 16, 8}},
        {PSEUDO, basic::kTemplate, 1050, {}, 0, {42, 246, 16, 8}},
        {PSEUDO, basic::kTemplate, 1051, {}, 0, {42, 269, 16, 8}},
        // Advanced Settings: the filter captions take a second line up to
        // their sliders, each line beside the slider; where one caption of the
        // column wraps, all wrap after the filter's name. "Slamclick Filter"
        // grows to the left, towards the polling rate. The SPDT captions end
        // where English ends, beside their lists; where the lists grow to the
        // left, the filter values give up the room the caption needs.
        {EAST_ASIAN, advanced::kTemplate, 1028, {}, 0, {23, 23, 60, 10}},
        {PSEUDO, advanced::kTemplate, 1028, {}, 0, {23, 23, 74, 10}},
        {"zh_CN", advanced::kTemplate, kNoId, "Polling Rate", 23, {117, 23, 23, 11}},
        {"ja", advanced::kTemplate, kNoId, "Polling Rate", 23, {101, 23, 38, 18}},
        {"fr es pt_BR ru " PSEUDO, advanced::kTemplate, kNoId, "Polling Rate", 23,
         {101, 23, 46, 18}},
        {"zh_CN ja", advanced::kTemplate, 1068, {}, 0, {268, 54, 36, 14}},
        {"de", advanced::kTemplate, 1044, {}, 0, {21, 54, 75, 17}},
        {"pl fr", advanced::kTemplate, 1044, {}, 0, {21, 54, 62, 17}},
        {"pt_BR", advanced::kTemplate, 1044, {}, 0, {21, 54, 70, 17}},
        {"ru", advanced::kTemplate, 1044, {}, 0, {21, 54, 99, 17}},
        {LATIN " " PSEUDO, advanced::kTemplate, 1044, {}, 0, {21, 59, 99, 17}},
        {"zh_CN ja", advanced::kTemplate, 1069, {}, 0, {268, 90, 36, 14}},
        {"de", advanced::kTemplate, 1045, {}, 0, {21, 90, 75, 17}},
        {"pl fr", advanced::kTemplate, 1045, {}, 0, {21, 90, 62, 17}},
        {"pt_BR", advanced::kTemplate, 1045, {}, 0, {21, 90, 70, 17}},
        {"ru", advanced::kTemplate, 1045, {}, 0, {21, 90, 99, 17}},
        {LATIN " " PSEUDO, advanced::kTemplate, 1045, {}, 0, {21, 95, 99, 17}},
        {"zh_CN ja", advanced::kTemplate, 1070, {}, 0, {268, 126, 36, 14}},
        {"de", advanced::kTemplate, 1046, {}, 0, {21, 126, 75, 17}},
        {"pl fr", advanced::kTemplate, 1046, {}, 0, {21, 126, 62, 17}},
        {"pt_BR", advanced::kTemplate, 1046, {}, 0, {21, 126, 70, 17}},
        {"ru", advanced::kTemplate, 1046, {}, 0, {21, 126, 99, 17}},
        {LATIN " " PSEUDO, advanced::kTemplate, 1046, {}, 0, {21, 131, 99, 17}},
        {"zh_CN ja", advanced::kTemplate, 1071, {}, 0, {268, 165, 36, 14}},
        {"de", advanced::kTemplate, 1047, {}, 0, {21, 162, 75, 17}},
        {"pl fr", advanced::kTemplate, 1047, {}, 0, {21, 162, 62, 17}},
        {"pt_BR", advanced::kTemplate, 1047, {}, 0, {21, 162, 70, 17}},
        {"ru", advanced::kTemplate, 1047, {}, 0, {21, 162, 99, 17}},
        {LATIN " " PSEUDO, advanced::kTemplate, 1047, {}, 0, {21, 167, 99, 17}},
        {"zh_CN ja", advanced::kTemplate, 1024, {}, 0, {268, 198, 36, 14}},
        {"de", advanced::kTemplate, 1048, {}, 0, {21, 198, 75, 17}},
        {"pl fr", advanced::kTemplate, 1048, {}, 0, {21, 198, 62, 17}},
        {"pt_BR", advanced::kTemplate, 1048, {}, 0, {21, 198, 70, 17}},
        {"ru", advanced::kTemplate, 1048, {}, 0, {21, 198, 99, 17}},
        {LATIN " " PSEUDO, advanced::kTemplate, 1048, {}, 0, {21, 203, 99, 17}},
        {"fr", advanced::kTemplate, kNoId, "SPDT:", 55, {316, 55, 22, 8}},
        {"fr", advanced::kTemplate, kNoId, "SPDT:", 91, {316, 91, 22, 8}},
        {"zh_CN ja", advanced::kTemplate, kNoId, "SPDT:", 55, {312, 55, 25, 8}},
        {"zh_CN ja", advanced::kTemplate, kNoId, "SPDT:", 91, {312, 91, 25, 8}},
        {PSEUDO, advanced::kTemplate, kNoId, "SPDT:", 55, {309, 55, 22, 8}},
        {PSEUDO, advanced::kTemplate, kNoId, "SPDT:", 91, {309, 91, 22, 8}},
        {PSEUDO, advanced::kTemplate, 1062, {}, 0, {332, 54, 80, 57}},
        {PSEUDO, advanced::kTemplate, 1063, {}, 0, {332, 90, 80, 57}},
        {"ja " PSEUDO, advanced::kTemplate, 1029, {}, 0, {222, 23, 94, 10}},
        {"it ru ja " PSEUDO, advanced::kTemplate, 1031, {}, 0, {318, 23, 68, 10}},
        // Button Mapping: the row captions grow up to their buttons.
        {PSEUDO, buttons::kTemplate, 1028, {}, 0, {24, 18, 92, 10}},
        {LATIN " " PSEUDO, buttons::kTemplate, 1076, {}, 0, {21, 49, 67, 8}},
        {LATIN " " PSEUDO, buttons::kTemplate, kNoId, "Middle Button", 72, {20, 72, 68, 8}},
        {LATIN " " PSEUDO, buttons::kTemplate, kNoId, "Forward Button", 93, {20, 93, 68, 8}},
        {LATIN " " PSEUDO, buttons::kTemplate, kNoId, "Back Button", 115, {20, 115, 68, 8}},
        {LATIN " " PSEUDO, buttons::kTemplate, kNoId, "Wheel Up", 136, {20, 136, 68, 8}},
        {LATIN " " PSEUDO, buttons::kTemplate, kNoId, "Wheel Down", 158, {20, 158, 68, 8}},
        // FIXED CPI, as on the Basic page.
        {"fr ru " PSEUDO, fixed_cpi::kTemplate, 1063, {}, 0, {10, 17, 72, 10}},
        {PSEUDO, fixed_cpi::kTemplate, 1044, {}, 0, {11, 55, 15, 8}},
        {PSEUDO, fixed_cpi::kTemplate, 1045, {}, 0, {11, 74, 15, 8}},
        // KEYBOARD KEY: the caption takes a second line; the modifier boxes
        // grow up to the next box.
        {PSEUDO, keyboard::kTemplate, kNoId, "Enter a key:", 30, {31, 30, 43, 17}},
        {"es it " EAST_ASIAN " " PSEUDO, keyboard::kTemplate, 1075, {}, 0, {32, 68, 44, 10}},
        {"es it " EAST_ASIAN " " PSEUDO, keyboard::kTemplate, 1076, {}, 0, {78, 68, 45, 10}},
        {"es it " EAST_ASIAN " " PSEUDO, keyboard::kTemplate, 1077, {}, 0, {125, 68, 47, 10}},
        {"es it " EAST_ASIAN " " PSEUDO, keyboard::kTemplate, 1078, {}, 0, {174, 68, 50, 10}},
    };
    return table;
}

bool Lists(std::string_view languages, std::string_view language) {
    while (!languages.empty()) {
        const std::size_t end = languages.find(' ');
        if (languages.substr(0, end) == language) return true;
        if (end == std::string_view::npos) break;
        languages.remove_prefix(end + 1);
    }
    return false;
}

}  // namespace

UnitRect RoomFor(std::string_view language, int templateId, const ControlTemplate& control) {
    if (language.empty()) return control.rect;
    for (const Room& r : Table()) {
        if (r.templateId != templateId || !Lists(r.languages, language)) continue;
        const bool same = control.id != kNoId
                              ? r.controlId == control.id
                              : r.controlId == kNoId && r.text == control.text &&
                                    r.top == control.rect.y;
        if (same) return r.rect;
    }
    return control.rect;
}

}  // namespace res
