#pragma once

#include "windowing/CommandNumbers.h"
#include "windowing/MenuResources.h"
#include "windowing/ViewCodes.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class AnalyzerApplication;
class RandomSource;
class ViewWindow;
struct SharedState;

// The draws a window's date selector offers: none, every draw of the archive, or the
// newest 208 draws and the one after them, which the data entry fills in.
enum class DateRange : std::uint8_t { None, Archive, RecentRows };

struct ButtonSpec {
    ButtonId id = ButtonId::ExitView;
    std::string text;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Everything the program knows of one kind of window: the main window, a view the main
// window opens, or a sub-view a date selector opens. The registry of all kinds
// (views/WindowRegistry.h) holds one of these per ViewCode; the window family, the
// command line's windows and reports, and the tests of its lists read them from there.
struct WindowDescriptor {
    ViewCode code = ViewCode::MainOnly;
    std::string_view name; // on the command line: "frequency-chart-dates"
    std::string caption;
    MenuResource menu;
    CommandId help = CommandId::About; // the help item of its own menu
    // What a user can set in it besides what its buttons do: the TimePeriods
    // 1..lastPeriod (0 for none), a tested number, a draw by its date.
    int lastPeriod = 0;
    bool takesNumber = false;
    DateRange dates = DateRange::None;
    std::vector<ButtonSpec> buttons;
    // The main window's button that opens the view; none for the main window and
    // the sub-views.
    std::optional<ButtonId> opener;
    // Its help in the main window's Help menu; only for a view the main window opens.
    std::optional<MenuItem> mainHelp;
    // A sub-view's date selector; MainOnly for the main window and its views.
    ViewCode selector = ViewCode::MainOnly;
    // What opening the window sets in the shared state, before its first paint.
    void (*resetOnOpening)(SharedState& state, RandomSource& random) = nullptr;
    // Builds the window, owned by owner (nullptr for the main window).
    std::unique_ptr<ViewWindow> (*make)(AnalyzerApplication& application, ViewWindow* owner,
                                        const WindowDescriptor& kind) = nullptr;

    bool IsSubView() const { return selector != ViewCode::MainOnly; }
};
