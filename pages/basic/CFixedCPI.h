// The modal "FIXED CPI" dialog: the X and Y resolution a button switches to.
// Run it with exec(); on OK it publishes fixedCpiX and fixedCpiY.
#pragma once

#include <QDialog>
#include <cstdint>

class CFixedCPI : public QDialog {
public:
    explicit CFixedCPI(QWidget* parent);
};

// The pair of the last OK of the Fixed CPI dialog; 0 until then.
extern std::uint32_t fixedCpiX;
extern std::uint32_t fixedCpiY;
