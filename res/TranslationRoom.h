// Room for translations: where a language's text needs more room than the
// template gives a control, the rectangle the control takes in that language.
// A control grows into free space beside or below it (a label then takes a
// second line); it keeps its place in the template order and its neighbours.
#pragma once

#include <string_view>

#include "res/DialogTemplates.h"

namespace res {

// The rectangle of `control` of template `templateId` in the translation
// `language` ("de", "pt_BR", "en_XA"; empty for English): the template's own
// unless the room table gives that language another.
UnitRect RoomFor(std::string_view language, int templateId, const ControlTemplate& control);

}  // namespace res
