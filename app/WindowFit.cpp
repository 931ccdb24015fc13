#include "app/WindowFit.h"

#include <cmath>

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWindow>
#include <algorithm>

WindowFit::WindowFit(QWidget* window, QFrame* pageArea, const QRect& pages)
    : QObject(window), window_(window), pageArea_(pageArea), pages_(pages), full_(window->size()) {
    for (QObject* child : window->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget != nullptr && !widget->isWindow()) placed_.push_back({widget, widget->geometry()});
    }
    scroll_ = new QScrollArea(window);
    scroll_->setObjectName(QStringLiteral("pageScrollArea"));
    scroll_->setFrameShape(QFrame::NoFrame);
    // The keys stay with the controls; Tab never stops on the area itself.
    scroll_->setFocusPolicy(Qt::NoFocus);
    content_ = new QWidget;
    content_->resize(pages.size());
    scroll_->setWidget(content_);
    // Transparent, as the pages were without it: the page-area frame and the
    // window's background show through.
    scroll_->viewport()->setAutoFillBackground(false);
    content_->setAutoFillBackground(false);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setGeometry(pages);
    // Focus-in anywhere inside the pages, and the window's show and moves.
    qApp->installEventFilter(this);
}

WindowFit::~WindowFit() {
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

namespace {

// The screen's available area in logical pixels, rounded toward the inside.
// At a fractional scale Qt rounds the logical size to the nearest pixel,
// which can be half a device pixel more than the screen has (976 pixels at
// 1.5 are 650.67, shown as 651, 977 pixels again). Taken as the least number
// of device pixels that Qt's size could stand for, divided down.
QRect InsideOf(const QRect& available, qreal ratio) {
    if (ratio <= 1.0) return available;
    const auto inside = [ratio](int logical) {
        const double fewest = std::ceil((logical - 0.5) * ratio - 1e-9);
        return std::max(0, static_cast<int>(std::floor(fewest / ratio + 1e-9)));
    };
    return QRect(available.topLeft(), QSize(inside(available.width()), inside(available.height())));
}

}  // namespace

void WindowFit::Refit() {
    QWindow* handle = window_->windowHandle();
    QScreen* screen = handle != nullptr ? handle->screen() : window_->screen();
    if (screen == nullptr) return;
    reported_ = handle != nullptr ? handle->frameMargins() : QMargins();
    FitTo(InsideOf(screen->availableGeometry(), screen->devicePixelRatio()), reported_);
}

void WindowFit::FitTo(const QRect& available, const QMargins& frame) {
    // The page area keeps a quarter of its height however small the screen:
    // below that nothing would be usable, whatever the window gave up.
    const QSize lack(std::clamp(full_.width() + frame.left() + frame.right() - available.width(), 0,
                                pages_.width() / 2),
                     std::clamp(full_.height() + frame.top() + frame.bottom() - available.height(), 0,
                                pages_.height() * 3 / 4));
    if (lack != lack_) Shrink(lack);
    if (!window_->isVisible()) return;
    // Moved only as far as it takes to bring the frame inside.
    const QRect outer = window_->geometry().marginsAdded(frame);
    QPoint inside = outer.topLeft();
    inside.setX(std::max(std::min(inside.x(), available.right() + 1 - outer.width()), available.left()));
    inside.setY(std::max(std::min(inside.y(), available.bottom() + 1 - outer.height()), available.top()));
    if (inside != outer.topLeft()) window_->move(window_->pos() + (inside - outer.topLeft()));
}

void WindowFit::Shrink(QSize lack) {
    lack_ = lack;
    QRect area;
    for (const Placed& p : placed_)
        if (p.widget == pageArea_) area = p.full;
    // Below the page area: up with the bottom edge. Reaching down to its
    // bottom: shorter. Right of the middle: left with the right edge.
    // Across the middle: narrower.
    const int middle = full_.width() / 2;
    for (const Placed& p : placed_) {
        QRect r = p.full;
        if (r.top() > area.bottom())
            r.translate(0, -lack.height());
        else if (r.bottom() >= area.bottom())
            r.setBottom(r.bottom() - lack.height());
        if (r.left() >= middle)
            r.translate(-lack.width(), 0);
        else if (r.right() >= middle)
            r.setRight(r.right() - lack.width());
        if (p.widget->geometry() != r) p.widget->setGeometry(r);
    }
    QRect view = pages_.adjusted(0, 0, -lack.width(), -lack.height());
    if (lack.height() > 0) {
        // The scroll bar goes into the margin right of the page area, where it
        // covers nothing of the pages; when that margin is too narrow it lies
        // over their right edge, and the area scrolls sideways as well.
        const int bar = scroll_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                                      scroll_->verticalScrollBar());
        const int marginLeft = area.right() - lack.width() + 1;
        const int margin = full_.width() - lack.width() - marginLeft;
        if (margin >= bar) view.setRight(marginLeft + (margin - bar) / 2 + bar - 1);
    }
    // Decided here, not by the area: pages as large as the area would keep
    // bars that once showed.
    const bool down = lack.height() > 0;
    const bool across = lack.width() > 0 || (down && view.width() == pages_.width() - lack.width());
    scroll_->setVerticalScrollBarPolicy(down ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    scroll_->setHorizontalScrollBarPolicy(across ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    scroll_->setGeometry(view);
    window_->setFixedSize(full_ - lack);
    if (QWidget* focus = QApplication::focusWidget()) ScrollIntoView(focus);
}

void WindowFit::ScrollIntoView(QWidget* control) {
    if (!content_->isAncestorOf(control)) return;
    const QRect r(control->mapTo(content_, QPoint(0, 0)), control->size());
    const QSize seen = scroll_->viewport()->size();
    // A little of what lies around it comes into view too.
    const int around = window_->fontMetrics().height() / 2;
    const auto scroll = [around](QScrollBar* bar, int first, int last, int length) {
        const int start = bar->value();
        if (first - around < start)
            bar->setValue(first - around);
        else if (last + around >= start + length)
            bar->setValue(std::min(first - around, last + around + 1 - length));
    };
    scroll(scroll_->verticalScrollBar(), r.top(), r.bottom(), seen.height());
    scroll(scroll_->horizontalScrollBar(), r.left(), r.right(), seen.width());
}

void WindowFit::FollowScreen(QScreen* screen) {
    disconnect(screenConnection_);
    if (screen != nullptr)
        screenConnection_ = connect(screen, &QScreen::availableGeometryChanged, this, &WindowFit::Refit);
}

bool WindowFit::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::FocusIn: {
        // A click or the wheel gives the focus to a control under the
        // pointer, in view already: scrolling would pull it away from under
        // the pointer. Coming back to the window or from a popup leaves the
        // view where the user left it.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (watched->isWidgetType() && reason != Qt::MouseFocusReason &&
            reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            ScrollIntoView(static_cast<QWidget*>(watched));
        break;
    }
    case QEvent::Wheel:
        // A turn of the wheel over the pages' background scrolls them; over
        // a control it stays the control's. Qt would not hand it on from a
        // page to the area.
        if (watched == content_ || (watched->isWidgetType() &&
                                    static_cast<QWidget*>(watched)->parentWidget() == content_)) {
            QCoreApplication::sendEvent(scroll_->viewport(), event);
            return true;
        }
        break;
    case QEvent::Show:
        if (watched == window_ && window_->windowHandle() != nullptr) {
            QWindow* handle = window_->windowHandle();
            if (!followingScreens_) {
                followingScreens_ = true;
                // Queued: a window system may build the window anew for its
                // new screen, and give it its old size, after telling.
                connect(handle, &QWindow::screenChanged, this, [this](QScreen* screen) {
                    FollowScreen(screen);
                    QMetaObject::invokeMethod(this, &WindowFit::Refit, Qt::QueuedConnection);
                });
            }
            FollowScreen(handle->screen());
            Refit();
        }
        break;
    case QEvent::Move:
        // The window system tells the frame's size once it has framed the window.
        if (watched == window_ && window_->windowHandle() != nullptr &&
            window_->windowHandle()->frameMargins() != reported_)
            Refit();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
