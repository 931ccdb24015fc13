// A label that paints itself: a solid colour and, optionally, one of its texts
// centred on it. The Basic Settings page uses four as the stage colours.
#pragma once

#include <QColor>
#include <QFont>
#include <QStringList>
#include <QWidget>

class CDhsStatic : public QWidget {
public:
    explicit CDhsStatic(QWidget* parent);

    // Puts a new swatch in the place of `placeholder` (geometry, object name,
    // accessible name, visibility, stacking) and deletes the placeholder.
    // Returns the swatch; null when `placeholder` is null.
    static CDhsStatic* Replace(QWidget* placeholder);

    void SetBackgroundColour(const QColor& colour);
    QColor BackgroundColour() const { return background_; }
    void SetTextColour(const QColor& colour);
    void SetTexts(const QStringList& texts);
    // The index of the text to draw; an index outside the list draws none.
    void SetTextIndex(int index);
    void SetTextFont(const QFont& font);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor background_{240, 240, 240};
    QColor text_{Qt::black};
    QFont font_;
    QStringList texts_;
    int index_ = 0;
};
