// Dialog units to pixels, computed the way the dialog templates were laid out:
// horizontal units are quarters of the font's average letter width, vertical
// units eighths of its height. No window code here.
#pragma once

namespace platform {

// Pixels per 4 horizontal and per 8 vertical dialog units.
struct DialogBaseUnits {
    int x;
    int y;
    bool operator==(const DialogBaseUnits&) const = default;
};

struct Rect {
    int x;
    int y;
    int width;
    int height;
    bool operator==(const Rect&) const = default;
};

// a * b / c rounded to the nearest integer, halves away from zero, without
// intermediate overflow. Returns -1 when c is 0 or the result does not fit.
int MulDiv(int a, int b, int c);

// The pixel rectangle of a rectangle given in dialog units; each of the four
// numbers is converted on its own, so widths round independently of positions.
Rect MapDialogRect(Rect dialogUnits, DialogBaseUnits base);

// Base units from the font's metrics: `letterRunWidth` is the advance of the 52
// letters "a".."z" "A".."Z" written in one run, `fontHeight` ascent plus descent.
// The width is the average letter width rounded to nearest.
DialogBaseUnits BaseUnitsFromMetrics(int letterRunWidth, int fontHeight);

}  // namespace platform
