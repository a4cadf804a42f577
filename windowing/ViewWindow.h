#pragma once

#include "windowing/Canvas.h"
#include "windowing/MenuResources.h"
#include "windowing/SharedState.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

class AnalyzerApplication;

struct ButtonSpec {
    int id = 0;
    std::string text;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The one window type of the program: the main window and every view. A window has a
// caption, a menu, push buttons, an owner, a paint and a command table keyed by
// control id and command number. The table starts with the entries every window
// shares (tested number, time period, closing a view, leaving a sub-view, help);
// a window type adds or replaces entries and overrides its paint.
class ViewWindow {
public:
    using Handler = std::function<void()>;

    ViewWindow(AnalyzerApplication& application, ViewWindow* owner, std::string caption, std::string_view menuName);
    virtual ~ViewWindow() = default;
    ViewWindow(const ViewWindow&) = delete;
    ViewWindow& operator=(const ViewWindow&) = delete;

    const std::string& Caption() const { return m_caption; }
    const MenuResource& Menu() const { return m_menu; }
    const std::vector<ButtonSpec>& Buttons() const { return m_buttons; }
    ViewWindow* Owner() const { return m_owner; }

    // Draws the client area; the canvas was erased to light grey unless the paint
    // follows an invalidation of the chart area. A paint only reads the state: every
    // change is made by the handler before it asks for the repaint.
    virtual void Paint(Canvas& canvas) const;
    // A left-button press at client coordinates; most windows ignore it.
    virtual void LeftButtonDown(int x, int y);

    bool HasEntry(int number) const { return m_table.contains(number); }
    void Execute(int number);

    bool IsMenuItemEnabled(int command) const { return !m_greyedItems.contains(command); }
    void SetMenuItemEnabled(int command, bool enabled);

protected:
    SharedState& State();
    const SharedState& State() const;
    AnalyzerApplication& Application() const { return m_application; }

    void AddButton(ButtonSpec button) { m_buttons.push_back(std::move(button)); }
    void SetEntry(int number, Handler handler) { m_table[number] = std::move(handler); }
    void RemoveEntry(int number) { m_table.erase(number); }

    // Repaints (3,3)-(637,394) of this window without erasing it.
    void InvalidateChartArea();
    // Draws onto this window at once, outside its paint (the panel redraws).
    void DrawNow(const std::function<void(Canvas&)>& draw);
    // Sends a command along the command path: the focus window, then its owners.
    void SendCommand(int command);
    // Shows a new TestedNumber or TimePeriod; most windows repaint their chart area.
    virtual void ShowNewSetting() { InvalidateChartArea(); }

private:
    void AddSharedEntries();
    void SetTestedNumber(int number);
    void SetTimePeriod(int period);
    void CloseView();
    void LeaveSubView();

    AnalyzerApplication& m_application;
    ViewWindow* m_owner;
    std::string m_caption;
    const MenuResource& m_menu;
    std::vector<ButtonSpec> m_buttons;
    std::map<int, Handler> m_table;
    std::set<int> m_greyedItems;
};
