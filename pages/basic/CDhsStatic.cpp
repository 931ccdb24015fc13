/*
 * Paints a coloured box with at most one text from a list centred on it. The setters store a value
 * and ask for a repaint, and paintEvent draws from that stored state alone. Replace swaps such a
 * widget in for an existing one.
 */
#include "pages/basic/CDhsStatic.h"

#include <QPainter>

CDhsStatic::CDhsStatic(QWidget* parent) : QWidget(parent) {
    // Every pixel is painted here; nothing behind needs erasing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    font_.setFamily(QStringLiteral("Arial"));
    font_.setStyleHint(QFont::SansSerif);
    font_.setPixelSize(24);
    font_.setWeight(QFont::Normal);
}

CDhsStatic* CDhsStatic::Replace(QWidget* placeholder) {
    if (placeholder == nullptr) return nullptr;
    auto* swatch = new CDhsStatic(placeholder->parentWidget());
    swatch->setObjectName(placeholder->objectName());
    swatch->setAccessibleName(placeholder->accessibleName());
    swatch->setGeometry(placeholder->geometry());
    // Tests isHidden, because isVisible is false for every child until the parent is shown and the
    // swatch would then stay hidden.
    swatch->setVisible(!placeholder->isHidden());
    swatch->stackUnder(placeholder);
    delete placeholder;
    return swatch;
}

void CDhsStatic::SetBackgroundColour(const QColor& colour) {
    background_ = colour;
    update();
}

void CDhsStatic::SetTextColour(const QColor& colour) {
    text_ = colour;
    update();
}

void CDhsStatic::SetTexts(const QStringList& texts) {
    texts_ = texts;
    update();
}

void CDhsStatic::SetTextIndex(int index) {
    index_ = index;
    update();
}

void CDhsStatic::SetTextFont(const QFont& font) {
    font_ = font;
    update();
}

void CDhsStatic::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), background_);
    // The fill has already run, so an empty list or an index outside it leaves a plain coloured
    // box.
    if (index_ < 0 || index_ >= texts_.size()) return;
    painter.setFont(font_);
    painter.setPen(text_);
    painter.drawText(rect(), Qt::AlignCenter, texts_.at(index_));
}
