#include "frame/AnalyzerFrame.h"
#include "render/GlyphComposer.h"
#include "render/TextCellCache.h"
#include "render/WindowPicture.h"
#include "views/WindowRegistry.h"
#include "windowing/RandomSource.h"

#include <gtest/gtest.h>

#include <QImage>

#include <string>
#include <vector>

namespace {

struct Click {
    int x, y;
};

// A window reached by its presses, then clicked or pressed further to show what a
// start position leaves out: a highlight, a chosen number, a generated set.
struct WindowState {
    std::string name;
    std::vector<ButtonId> presses;
    std::vector<Click> clicks = {};
    std::vector<ButtonId> then = {};
};

std::vector<WindowState> WindowStates()
{
    std::vector<WindowState> states;
    for (const WindowDescriptor& kind : WindowDescriptors())
        states.push_back({kind.caption, PressesToOpen(kind.code)});
    states.push_back({"conjunction analyzer, a number clicked, six weeks",
                      {ButtonId::ConjunctionAnalyses},
                      {{265, 200}},
                      {ButtonId::PeriodSixWeeks}});
    states.push_back({"patterns, a row clicked", {ButtonId::Patterns}, {{300, 100}}});
    states.push_back({"data entry, a number clicked",
                      {ButtonId::EnterData, ButtonId::OneDrawAhead, ButtonId::OpenSubView},
                      {{60, 160}}});
    states.push_back({"random generator, a set generated", {ButtonId::RandomGenerator, ButtonId::GenerateRandom}});
    states.push_back({"skipping habit table, the next number", {ButtonId::SkippingHabit, ButtonId::NumberUp}});
    states.push_back({"regression analyzer, the number before", {ButtonId::RegressionAnalyses, ButtonId::NumberDown}});
    return states;
}

// Every window's whole paint, at each screen scale factor, gives the reference painter's
// pixels: as the first paint after the start (no glyph or text cell kept), and warm, when
// its texts and rows come from the caches.
TEST(WindowPicture, TheShortcutsPaintEveryWindowAsTheReferencePainterDoes)
{
    for (const WindowState& state : WindowStates()) {
        ClockRandomSource random(1);
        AnalyzerFrame frame(random, DrawHistory::BuiltIn());
        AnalyzerApplication& application = frame.Application();
        for (const ButtonId button : state.presses)
            application.PressButton(button);
        for (const Click& click : state.clicks)
            application.LeftButtonDown(click.x, click.y);
        for (const ButtonId button : state.then)
            application.PressButton(button);
        for (const qreal ratio : {1.0, 2.0, 1.5}) {
            const QImage reference = TopWindowPicture(application, ratio, QtCanvas::Painting::Reference);
            TextCellCache::Shared().Clear();
            GlyphComposer::Shared().Clear();
            const QImage first = TopWindowPicture(application, ratio);
            const QImage warm = TopWindowPicture(application, ratio);
            EXPECT_EQ(first, reference) << state.name << " at " << ratio << ", first paint";
            EXPECT_EQ(warm, reference) << state.name << " at " << ratio << ", warm";
        }
    }
}

} // namespace
