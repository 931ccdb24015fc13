#include "app/AppIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <map>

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

// Draws a size the first time someone asks for it, at any size asked for.
// Drawing every size up front cost a few milliseconds of each start-up, three
// quarters of it for 256 pixels. X11 takes every advertised size at once for
// the window's icon property, so only the sizes of title bars and task bars
// are advertised; launchers show the installed icon file instead.
class MouseIconEngine : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = qMax(1, qMin(size.width(), size.height()));
        auto it = drawn_.find(side);
        if (it == drawn_.end()) it = drawn_.emplace(side, Draw(side)).first;
        return it->second;
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int side : {16, 24, 32, 48, 64}) sizes.append(QSize(side, side));
        return sizes;
    }
    QIconEngine* clone() const override { return new MouseIconEngine(*this); }
    QString key() const override { return QStringLiteral("BrevinMouseIcon"); }

private:
    std::map<int, QPixmap> drawn_;  // by side length
};

}  // namespace

QIcon AppIcon() { return QIcon(new MouseIconEngine); }
