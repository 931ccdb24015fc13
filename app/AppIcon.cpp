#include "app/AppIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

QPixmap Draw(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    const QRectF body(s * 0.22, s * 0.06, s * 0.56, s * 0.88);
    QPainterPath shell;
    shell.addRoundedRect(body, s * 0.28, s * 0.28);
    p.fillPath(shell, QColor(32, 36, 44));
    p.setPen(QPen(QColor(230, 90, 30), qMax(1.0, s / 20)));
    p.drawPath(shell);
    // Split between the two buttons, and the wheel.
    p.drawLine(QPointF(s * 0.5, s * 0.07), QPointF(s * 0.5, s * 0.40));
    p.drawLine(QPointF(s * 0.23, s * 0.40), QPointF(s * 0.77, s * 0.40));
    p.setBrush(QColor(230, 90, 30));
    p.drawRoundedRect(QRectF(s * 0.45, s * 0.16, s * 0.10, s * 0.16), s * 0.04, s * 0.04);
    return pixmap;
}

}  // namespace

QIcon AppIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) icon.addPixmap(Draw(size));
    return icon;
}
