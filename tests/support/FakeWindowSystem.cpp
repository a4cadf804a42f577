/*
 * Stands in for the window system by painting into recording canvases, and starts an application
 * on top of it for a test.
 */
#include "support/FakeWindowSystem.h"

#include "views/WindowRegistry.h"

void FakeWindowSystem::TopWindowChanged()
{
    ++topChanges;
    paint.Clear();
    if (application != nullptr)
        application->Paint(paint);
}

void FakeWindowSystem::DrawNow(const std::function<void(Canvas&)>& draw)
{
    draw(direct);
}

TestApplication::TestApplication(DrawHistory history)
    : application(std::make_unique<AnalyzerApplication>(windows, random, std::move(history)))
{
    // Set before Start, so that a top window change reported while starting is already painted.
    windows.application = application.get();
    application->Start(DescriptorOf(ViewCode::MainOnly));
}

RecordingCanvas TestApplication::PaintTop() const
{
    RecordingCanvas canvas;
    application->Paint(canvas);
    return canvas;
}
