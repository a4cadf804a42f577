#pragma once

#include "windowing/ViewWindow.h"

// The home screen and the root of the window family.
//
// How the program fits together: AnalyzerApplication owns the SharedState (the
// process-wide settings and the DrawHistory) and a stack of ViewWindows, this main
// window at the bottom. Each ViewWindow is plain C++: its WindowDescriptor from the
// registry (caption, menu resource, button specs), a command table and a Paint that
// draws through the Canvas interface. The Qt frame (frame/) shows the window on top of
// the stack: its menu, its buttons and a backing image the window paints into; it
// turns clicks, button presses and menu choices into calls on AnalyzerApplication,
// which hands them to the top window. A handler changes the state, then either
// invalidates the chart area (the frame repaints the view into the backing image
// without erasing it) or redraws one panel at once; a paint only reads the state.
// The figures come from analysis/. Tests drive the same objects with a recording
// canvas.
//
// This window shows the title picture, opens the ten views with its buttons while no
// view is open, and ends the program with "Exit Program".
class MainWindow final : public ViewWindow {
public:
    static constexpr int kPictureX = 220;
    static constexpr int kPictureY = 40;

    MainWindow(AnalyzerApplication& application, ViewWindow* owner, const WindowDescriptor& kind);

    void Paint(Canvas& canvas) const override;

private:
    void OpenView(const WindowDescriptor& view);
};
