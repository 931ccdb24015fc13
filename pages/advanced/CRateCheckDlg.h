// "Check…" beside the polling-rate combo: how many motion reports a second the
// computer receives while the user moves the mouse, against the rate set, with
// the USB link and a plot. It reads a copy of the motion reports; it is no
// device transaction and never changes a setting. The reader runs only while
// the dialog is open; it stops when the mouse is unplugged and when the
// dialog closes.
#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QWidget>
#include <memory>
#include <vector>

#include "device/RateCheck.h"

class QLabel;
class QTimer;

// The rate over the last seconds, and the latest report intervals.
class CRatePlot : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(RateCheck)

public:
    explicit CRatePlot(QWidget* parent);
    // Shows `summary`; a repaint follows.
    void Show(const MotionCounter::Summary& summary);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MotionCounter::Summary summary_;
};

class CRateCheckDlg : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(RateCheck)

public:
    // Opens the check against the mouse's motion collection, counting against
    // `rateSetHz`. UI thread only (the reader's handle opens and closes here).
    CRateCheckDlg(QWidget* parent, unsigned rateSetHz);
    ~CRateCheckDlg() override;  // stops the reader

    // Refresh period of the figures and the plot.
    static constexpr int kRefreshMs = 100;

    // The figures as they stand; for the tests and for the refresh.
    void Refresh();
    bool Reading() const { return reader_.Running(); }

    // The link line and the advice, in the user's language.
    static QString LinkLine(const UsbLink& link);
    static QString LinkAdviceLine(LinkAdvice advice, const UsbLink& link);
    static QString VerdictLine(const MotionCounter::Summary& summary);

protected:
    void done(int result) override;

private:
    void StopReading(const QString& why);

    RateReader reader_;
    QLabel* status_;
    QLabel* received_;
    QLabel* verdict_;
    CRatePlot* plot_;
    QTimer* refresh_;
};
