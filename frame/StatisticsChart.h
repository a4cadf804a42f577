#pragma once

#include <QString>
#include <QWidget>

#include <vector>

// A bar chart of what the draws gave against what a fair draw gives: one bar per
// category, seen, with the fair expectation as a mark across it; axes with labels and a
// legend, in the desktop's palette, drawn with QPainter at any size and screen scale.
// It draws what it is given; which figures those are is the statistics window's.
class StatisticsChart final : public QWidget {
public:
    struct Bar {
        QString label;
        double seen = 0;
        double expected = 0;
    };

    explicit StatisticsChart(QWidget* parent);

    void SetBars(QString axisTitle, std::vector<Bar> bars);
    const std::vector<Bar>& Bars() const { return m_bars; }

    QSize sizeHint() const override { return {420, 260}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_axisTitle;
    std::vector<Bar> m_bars;
};
