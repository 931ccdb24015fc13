#include "pages/advanced/CRateCheckDlg.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

// Integers only: the figures never take the desktop's number format.
QString Hz(double hz) {
    //: A rate in reports a second; %1 is a whole number
    return CRateCheckDlg::tr("%1 Hz").arg(QString::number(std::lround(hz)));
}

QString SpeedName(const std::string& speedMbps) {
    const std::string name = UsbSpeedName(speedMbps);
    //: USB's slowest bus speed (1.5 Mbit/s), as USB names it
    if (name == "low speed") return CRateCheckDlg::tr("low speed");
    //: USB's 12 Mbit/s bus speed, as USB names it
    if (name == "full speed") return CRateCheckDlg::tr("full speed");
    //: USB's 480 Mbit/s bus speed, as USB names it
    if (name == "high speed") return CRateCheckDlg::tr("high speed");
    return QString::fromStdString(name);  // "SuperSpeed" is a name
}

QLabel* WrappingLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A caption of the form: it takes the height its text asks for in any script.
QLabel* Caption(const QString& text, QWidget* parent) {
    QLabel* label = WrappingLabel(parent);
    label->setText(text);
    return label;
}

}  // namespace

CRatePlot::CRatePlot(QWidget* parent) : QWidget(parent) {
    //: Accessible name of the plot in the polling-rate check
    setAccessibleName(CRateCheckDlg::tr("Plot of the rate received and of the report intervals"));
    setMinimumSize(320, 180);
}

QSize CRatePlot::sizeHint() const { return {420, 220}; }

void CRatePlot::Show(const MotionCounter::Summary& summary) {
    summary_ = summary;
    update();
}

void CRatePlot::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), palette().base());
    const QFontMetrics metrics(font());
    const int gap = metrics.height() / 2;
    const int half = height() / 2;
    const QRect top(gap, metrics.height() + gap / 2, width() - 2 * gap,
                    half - metrics.height() - gap);
    const QRect bottom(gap, half + metrics.height() + gap / 2, width() - 2 * gap,
                       height() - half - metrics.height() - gap);
    p.setPen(palette().text().color());
    //: Caption of the upper plot: reports a second, over the last ten seconds
    p.drawText(QPoint(gap, metrics.ascent()), CRateCheckDlg::tr("Rate over the last 10 seconds"));
    //: Caption of the lower plot: the time between one report and the next
    p.drawText(QPoint(gap, half + metrics.ascent()), CRateCheckDlg::tr("Report intervals"));
    p.setPen(palette().mid().color());
    p.drawRect(top.adjusted(0, 0, -1, -1));
    p.drawRect(bottom.adjusted(0, 0, -1, -1));

    // Rate: the rate set as a dashed line, the rate received as a curve.
    const std::vector<double>& rates = summary_.historyHz;
    double top_max = summary_.rateSetHz;
    for (double r : rates) top_max = std::max(top_max, r);
    top_max = std::max(top_max * 1.15, 1.0);
    const auto yTop = [&](double v) { return top.bottom() - v / top_max * top.height(); };
    if (summary_.rateSetHz != 0) {
        p.setPen(QPen(palette().mid().color(), 1, Qt::DashLine));
        p.drawLine(QPointF(top.left(), yTop(summary_.rateSetHz)),
                   QPointF(top.right(), yTop(summary_.rateSetHz)));
        p.setPen(palette().text().color());
        // Below its line: above it the text would meet the frame.
        p.drawText(QPointF(top.left() + 3, yTop(summary_.rateSetHz) + metrics.ascent() + 1),
                   Hz(summary_.rateSetHz));
    }
    if (rates.size() > 1) {
        QPainterPath curve;
        for (std::size_t i = 0; i < rates.size(); ++i) {
            const QPointF at(top.left() + double(i) * top.width() / double(rates.size() - 1),
                             yTop(rates[i]));
            if (i == 0) curve.moveTo(at);
            else curve.lineTo(at);
        }
        p.setPen(QPen(palette().highlight().color(), 2));
        p.drawPath(curve);
    }

    // Intervals: one dot each, the period of the rate set as a dashed line.
    const std::vector<double>& intervals = summary_.intervalsUs;
    const double period = summary_.rateSetHz != 0 ? 1e6 / summary_.rateSetHz : 1000.0;
    double bottom_max = period * 2;
    for (double v : intervals) bottom_max = std::max(bottom_max, std::min(v, period * 16));
    bottom_max *= 1.15;
    const auto yBottom = [&](double v) {
        return bottom.bottom() - std::min(v, bottom_max) / bottom_max * bottom.height();
    };
    p.setPen(QPen(palette().mid().color(), 1, Qt::DashLine));
    p.drawLine(QPointF(bottom.left(), yBottom(period)), QPointF(bottom.right(), yBottom(period)));
    p.setPen(palette().text().color());
    //: An interval between two reports in microseconds; %1 is a whole number
    p.drawText(QPointF(bottom.left() + 3, yBottom(period) - 2),
               CRateCheckDlg::tr("%1 µs").arg(QString::number(std::lround(period))));
    p.setPen(QPen(palette().highlight().color(), 2));
    for (std::size_t i = 0; i < intervals.size(); ++i) {
        const double x = bottom.left() + (double(i) + 0.5) * bottom.width() /
                                             double(MotionCounter::kIntervalsKept);
        p.drawPoint(QPointF(x, yBottom(intervals[i])));
    }
}

CRateCheckDlg::CRateCheckDlg(QWidget* parent, unsigned rateSetHz)
    : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    //: Title of the dialog that counts the reports a second the computer receives
    setWindowTitle(CRateCheckDlg::tr("Polling Rate Check"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    status_ = WrappingLabel(this);
    status_->setObjectName(QStringLiteral("rateStatus"));
    //: What the user does while the check counts the mouse's reports
    status_->setText(CRateCheckDlg::tr("Move the mouse in circles."));
    QFont strong = status_->font();
    strong.setBold(true);
    status_->setFont(strong);
    layout->addWidget(status_);

    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    layout->addLayout(form);
    received_ = WrappingLabel(this);
    received_->setObjectName(QStringLiteral("rateReceived"));
    //: Caption of the reports a second the computer received over the last second of movement
    form->addRow(Caption(CRateCheckDlg::tr("Rate received:"), this), received_);
    auto* set = WrappingLabel(this);
    set->setObjectName(QStringLiteral("rateSet"));
    if (rateSetHz != 0) set->setText(Hz(rateSetHz));
    //: Caption of the polling rate the mouse holds
    form->addRow(Caption(CRateCheckDlg::tr("Rate set:"), this), set);
    auto* linkLine = WrappingLabel(this);
    linkLine->setObjectName(QStringLiteral("rateLink"));
    //: Caption of the USB link of the mouse: its speed and how often the computer polls it
    form->addRow(Caption(CRateCheckDlg::tr("Link:"), this), linkLine);

    plot_ = new CRatePlot(this);
    layout->addWidget(plot_, 1);
    verdict_ = WrappingLabel(this);
    verdict_->setObjectName(QStringLiteral("rateVerdict"));
    verdict_->setFont(strong);
    layout->addWidget(verdict_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    for (QAbstractButton* b : buttons->buttons())
        if (auto* push = qobject_cast<QPushButton*>(b)) push->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    const std::string node = FindMotionNode();
    const UsbLink link = ReadUsbLink(node);
    QString linkText = LinkLine(link);
    const QString advice = LinkAdviceLine(AdviseLink(link, rateSetHz), link);
    if (!advice.isEmpty()) linkText += QLatin1Char('\n') + advice;
    linkLine->setText(linkText);

    refresh_ = new QTimer(this);
    connect(refresh_, &QTimer::timeout, this, &CRateCheckDlg::Refresh);
    if (node.empty() || reader_.Start(node, rateSetHz) != RateReader::Started::Yes) {
        //: The check cannot start: the mouse's motion reports cannot be opened
        StopReading(CRateCheckDlg::tr("The mouse's motion reports cannot be read: is it plugged "
                                      "in, and does the udev rule give this user access?"));
    } else {
        refresh_->start(kRefreshMs);
    }
    Refresh();
}

CRateCheckDlg::~CRateCheckDlg() { reader_.Stop(); }

void CRateCheckDlg::done(int result) {
    refresh_->stop();
    reader_.Stop();  // closing ends the reading at once
    QDialog::done(result);
}

void CRateCheckDlg::StopReading(const QString& why) {
    refresh_->stop();
    reader_.Stop();
    status_->setText(why);
}

void CRateCheckDlg::Refresh() {
    const MotionCounter::Summary s = reader_.Summarize(RateClockNowNs());
    if (s.movingNs > 0) received_->setText(Hz(s.lastSecondHz));
    verdict_->setText(VerdictLine(s));
    plot_->Show(s);
    if (reader_.Gone())
        //: The mouse was unplugged while the check counted its reports
        StopReading(CRateCheckDlg::tr("The mouse was unplugged: the check stopped."));
}

QString CRateCheckDlg::LinkLine(const UsbLink& link) {
    if (!link.known)
        //: The mouse's link is not a USB link the system describes (no speed to show)
        return CRateCheckDlg::tr("not known");
    const QString speed = QString::fromStdString(link.speedMbps);
    const QString max = QString::number(LinkMaxRateHz(link));
    if (link.intervalUs == 0)
        //: The USB link: %1 its speed's name, %2 its speed in Mbit/s, %3 the most reports a
        //: second it carries
        return CRateCheckDlg::tr("USB %1 (%2 Mbit/s): carries up to %3 Hz")
            .arg(SpeedName(link.speedMbps), speed, max);
    //: The USB link: %1 its speed's name, %2 its speed in Mbit/s, %3 how often the computer
    //: polls the mouse in microseconds, %4 the most reports a second it carries
    return CRateCheckDlg::tr("USB %1 (%2 Mbit/s), polled every %3 µs: carries up to %4 Hz")
        .arg(SpeedName(link.speedMbps), speed, QString::number(link.intervalUs), max);
}

QString CRateCheckDlg::LinkAdviceLine(LinkAdvice advice, const UsbLink& link) {
    const QString max = QString::number(LinkMaxRateHz(link));
    switch (advice) {
        case LinkAdvice::SlowPort:
            //: Advice when the port, hub or cable is slower than USB high speed; %1 its most Hz
            return CRateCheckDlg::tr("This USB port or hub carries at most %1 Hz: plug the mouse "
                                     "into a port on the computer itself.").arg(max);
        case LinkAdvice::LongInterval:
            //: Advice when the computer polls the mouse less often than the rate set needs;
            //: %1 the interval in microseconds, %2 the most reports a second; keep
            //: "usbhid.mousepoll" as it is (a setting of Linux)
            return CRateCheckDlg::tr("The computer polls the mouse only every %1 µs, at most %2 "
                                     "Hz: remove usbhid.mousepoll from the kernel's command "
                                     "line.")
                .arg(QString::number(link.intervalUs), max);
        case LinkAdvice::Unknown:
        case LinkAdvice::Carries: break;
    }
    return {};
}

QString CRateCheckDlg::VerdictLine(const MotionCounter::Summary& s) {
    switch (s.verdict) {
        case RateVerdict::NoMotion:
            //: Verdict before enough reports came: nothing to judge yet
            return CRateCheckDlg::tr("No verdict yet: keep moving the mouse.");
        case RateVerdict::AsSet:
            //: Verdict: the computer receives as many reports a second as the mouse is set to send
            return CRateCheckDlg::tr("The computer receives the rate set.");
        case RateVerdict::Capped:
            //: Verdict: reports arrive regularly at %1 Hz, fewer than the %2 Hz set
            return CRateCheckDlg::tr("Reports arrive at %1 Hz, not at the %2 Hz set.")
                .arg(QString::number(s.cappedAtHz), QString::number(s.rateSetHz));
        case RateVerdict::Lost:
            //: Verdict: a share of the reports never arrives; %1 is a whole number of percent
            return CRateCheckDlg::tr("%1 % of the reports are lost.")
                .arg(QString::number(std::lround(s.lostPercent)));
    }
    return {};
}
