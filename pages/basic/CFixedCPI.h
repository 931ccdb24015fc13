// The modal "FIXED CPI" dialog: the X and Y resolution a button switches to.
// Run it with exec(); on OK it publishes fixedCpiX and fixedCpiY.
#pragma once

#include <QDialog>
#include <cstdint>

#include "rules/CpiRules.h"

class QCheckBox;
class QLineEdit;
class QSlider;

class CFixedCPI : public QDialog {
public:
    explicit CFixedCPI(QWidget* parent);
    ~CFixedCPI() override;

    // The dialog's values, as the edits last gave them.
    std::uint32_t X() const { return x_; }
    std::uint32_t Y() const { return y_; }

    // Enter never closes the dialog; only "OK" accepts it.
    void accept() override {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    using Trigger = cpi::CommitTrigger;

    void OnSliderMoved(cpi::Axis axis, int position);
    void CommitFixedCpiEdit(cpi::Axis axis, Trigger trigger);
    void OnXySettingsClicked();
    void OnOK();

    void WriteControls();
    // False after "Enter a positive integer.", when the failing edit's value
    // and the ones read after it stay as they were.
    bool ReadControls();

    std::uint32_t& Value(cpi::Axis axis) { return axis == cpi::Axis::X ? x_ : y_; }
    QSlider* Slider(cpi::Axis axis) const { return axis == cpi::Axis::X ? xSlider_ : ySlider_; }
    QLineEdit* Edit(cpi::Axis axis) const { return axis == cpi::Axis::X ? xEdit_ : yEdit_; }
    void SetSlider(cpi::Axis axis, std::uint32_t value);
    void SetEditText(cpi::Axis axis, std::uint32_t value);
    bool EditOf(const QObject* object, cpi::Axis& axis) const;

    std::uint32_t x_ = 400;
    std::uint32_t y_ = 400;
    bool xySeparate_ = false;
    QSlider* xSlider_ = nullptr;
    QSlider* ySlider_ = nullptr;
    QLineEdit* xEdit_ = nullptr;
    QLineEdit* yEdit_ = nullptr;
    QCheckBox* xySettings_ = nullptr;
};

// The pair of the last OK of the Fixed CPI dialog; 0 until then.
extern std::uint32_t fixedCpiX;
extern std::uint32_t fixedCpiY;
