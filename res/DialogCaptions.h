// Which label of a dialog template captions which control. Screen readers
// read a control's caption through the label relation (QLabel::setBuddy);
// combo boxes need it most, since on Linux Qt names them by their current
// text and ignores their accessible name.
#pragma once

#include <string_view>
#include <vector>

namespace res {

struct CaptionLink {
    std::string_view caption;  // the caption label's text, exactly as in the template
    int controlId;             // the control beside it that it names
};

// The caption links of template `templateId`; empty for any other number.
// Where one text captions several controls ("X:", "SPDT:"), its labels are
// taken in template order, one per link, and the links follow that order.
const std::vector<CaptionLink>& Captions(int templateId);

}  // namespace res
