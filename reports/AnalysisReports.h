#pragma once

#include "history/DrawNumbers.h"
#include "reports/ReportTable.h"

#include <span>

class DrawHistory;

// Every figure a window draws, as a report table, computed by the same analysis
// functions the windows paint from. Periods are TimePeriod values, numbers 1..44,
// draws DrawIndex values; the caller passes only values the windows offer.

// The frequency analyzer: how many draws of the period (1..5) hold each number.
ReportTable FrequencyReport(const DrawHistory& history, int period);
// The regression analyzer: the number's least-squares line over each of the five periods.
ReportTable RegressionReport(const DrawHistory& history, int number);
// The conjunction analyzer: how often every number was drawn with the tested one in
// the period (1..5); the tested number's own row holds how many draws hold it.
ReportTable ConjunctionReport(const DrawHistory& history, int period, int tested);
// The 'OVERDUE' chart: each number's score and its rating on the chart's 0..10 scale.
ReportTable OverdueReport(const DrawHistory& history);
// The skipping habit table: the runs of draws without the number, by length, that
// drawings in the period (1..6) ended; the run of 99 stands for 99 or more.
ReportTable SkippingReport(const DrawHistory& history, int number, int period);
// The frequency chart: how many draws from the first one up to lastDraw hold each number.
ReportTable FrequencyChartReport(const DrawHistory& history, int lastDraw);
// The trend graph: from firstDraw on (at most 600 draws), whether each draw holds the
// number and the trend after it, which rises 6.33 with a drawing and falls 1 without.
ReportTable TrendReport(const DrawHistory& history, int firstDraw, int number);
// How well the period's counts (1..5, or 6 for every draw) fit a fair draw.
ReportTable FairDrawReport(const DrawHistory& history, int period);
// Every number over the period (1..6): how many draws held it, its share of them in
// percent and what a fair draw expects (6 in 44 of the draws), the last draw that held
// it (before the period, when the period never did) and the draws since, and the
// longest and mean run of draws it sat out between two drawings in the period.
ReportTable NumbersReport(const DrawHistory& history, int period);
// A ticket against the period's draws (1..6): per matched count 3..6, how many draws
// matched that many of its numbers and how many a fair draw gives (its chance times
// the draws); and every draw that matched four or more, its date and the numbers.
ReportTable TicketCountsReport(const DrawHistory& history, const DrawNumbers& ticket, int period);
ReportTable TicketMatchesReport(const DrawHistory& history, const DrawNumbers& ticket, int period);
// Tickets against the period's draws in one table: per ticket and matched count 3..6,
// the draws that matched that many, what a fair draw gives, and the dates of those
// draws where four or more matched (no value for three, whose draws are not listed).
ReportTable TicketCheckReport(const DrawHistory& history, std::span<const DrawNumbers> tickets, int period);

// The draws set beside what a fair draw gives, each over the scope's stretch of draws
// (a period, or a span of dates), each with its tests as the report's findings.
enum class CombinationSize : std::uint8_t;
// The draws by how many odd numbers, and how many low ones (1..22), they hold.
ReportTable BalanceReport(const DrawHistory& history, const ReportScope& scope);
// The draws by the sum of their numbers, in bins of ten.
ReportTable SumsReport(const DrawHistory& history, const ReportScope& scope);
// The draws by the longest run of consecutive numbers they hold.
ReportTable RunsReport(const DrawHistory& history, const ReportScope& scope);
// Per decade, the draws by how many of its numbers they hold.
ReportTable GroupsReport(const DrawHistory& history, const ReportScope& scope);
// The draws by how many numbers they share with the draw before.
ReportTable RepeatsReport(const DrawHistory& history, const ReportScope& scope);
// The `top` most and least frequent pairs or triples; ties at a cut are told as a row of
// how many more have that count.
ReportTable CombinationsReport(const DrawHistory& history, const ReportScope& scope, CombinationSize size, int top);
// The runs of draws a number sat out between two of its drawings, pooled, by length.
ReportTable GapsReport(const DrawHistory& history, const ReportScope& scope);
// One ticket a draw by each playing rule, from the scope's first draw with two years
// before it; per rule, the draws matching 3..6 beside a fair ticket's, with the spread.
ReportTable StrategiesReport(const DrawHistory& history, const ReportScope& scope, std::uint64_t seed);
