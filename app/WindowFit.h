// Keeps a fixed-layout window inside the screen it is on. While the whole
// window fits, it keeps its size and every control its place. When it does
// not, the window asks only for what the screen's available area can show,
// frame included; the page area gives up the height (and width) it lacks and
// scrolls, and the controls below and right of it move up and left with the
// window's edges, so that they stay in view. Fonts and control sizes never change.
#pragma once

#include <QMargins>
#include <QMetaObject>
#include <QObject>
#include <QRect>
#include <QSize>
#include <vector>

class QFrame;
class QScreen;
class QScrollArea;
class QWidget;

class WindowFit : public QObject {
    Q_OBJECT

public:
    // `window` has its full fixed size and its controls built; `pageArea` is
    // the frame around the pages and `pages` the rectangle, in window
    // coordinates, where the pages sit. Makes the scrolling area over `pages`.
    WindowFit(QWidget* window, QFrame* pageArea, const QRect& pages);
    ~WindowFit() override;

    // The parent for the pages, at 0,0 of a widget of the pages' size.
    QWidget* PageParent() const { return content_; }
    QScrollArea* ScrollArea() const { return scroll_; }

    // Fits the window into `available` (logical pixels of its screen) with
    // `frame` around it, and puts a shown window inside `available`.
    void FitTo(const QRect& available, const QMargins& frame);
    // Fits the window into its screen's available area with its frame as the
    // window system reports it (none before it is shown).
    void Refit();
    // Scrolls the page area, if need be, until `control` is whole in view.
    void ScrollIntoView(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Gives up `lack` of the window's full size.
    void Shrink(QSize lack);
    void FollowScreen(QScreen* screen);

    struct Placed {
        QWidget* widget;
        QRect full;  // its geometry in the full-size window
    };
    QWidget* window_;
    QFrame* pageArea_;
    QRect pages_;
    QSize full_;
    std::vector<Placed> placed_;
    QScrollArea* scroll_ = nullptr;
    QWidget* content_ = nullptr;
    QSize lack_;
    QMargins reported_;  // the frame as the window system last told it
    bool followingScreens_ = false;
    QMetaObject::Connection screenConnection_;
};
