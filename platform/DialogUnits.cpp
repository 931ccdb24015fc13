#include "platform/DialogUnits.h"

#include <cstdint>
#include <limits>

namespace platform {

int MulDiv(int a, int b, int c) {
    if (c == 0) return -1;
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    const std::int64_t half = (c < 0 ? -static_cast<std::int64_t>(c) : c) / 2;
    // Division truncates towards zero, so pushing the numerator half a divisor
    // away from zero first rounds halves away from zero.
    const std::int64_t rounded = (product + (product < 0 ? -half : half)) / c;
    if (rounded > std::numeric_limits<int>::max() || rounded < std::numeric_limits<int>::min()) {
        return -1;
    }
    return static_cast<int>(rounded);
}

Rect MapDialogRect(Rect dialogUnits, DialogBaseUnits base) {
    return {MulDiv(dialogUnits.x, base.x, 4), MulDiv(dialogUnits.y, base.y, 8),
            MulDiv(dialogUnits.width, base.x, 4), MulDiv(dialogUnits.height, base.y, 8)};
}

DialogBaseUnits BaseUnitsFromMetrics(int letterRunWidth, int fontHeight) {
    return {(letterRunWidth + 26) / 52, fontHeight};
}

}  // namespace platform
