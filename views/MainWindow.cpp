/*
 * Shows the title picture and turns each registry entry that has an opener button into a handler
 * opening that view.
 */
#include "views/MainWindow.h"

#include "views/WindowRegistry.h"

MainWindow::MainWindow(AnalyzerApplication& application, ViewWindow* owner, const WindowDescriptor& kind)
    : ViewWindow(application, owner, kind)
{
    for (const WindowDescriptor& view : WindowDescriptors()) {
        // The handler keeps a reference to the descriptor, so the registry's elements must outlive
        // this window.
        if (view.opener)
            SetEntry(*view.opener, [this, &view] { OpenView(view); });
    }
    SetEntry(ButtonId::ExitProgram, [this] {
        if (!IsCovered())
            Quit();
    });
}

void MainWindow::Paint(Canvas& canvas) const
{
    canvas.DrawPicture(kPictureX, kPictureY, Picture::TitlePicture);
}

void MainWindow::OpenView(const WindowDescriptor& view)
{
    if (IsCovered())
        return;
    SetMenuItemEnabled(CommandId::About, false);
    for (int item = 0; item < kMainHelpItems; ++item)
        SetMenuItemEnabled(MainHelpCommand(item), false);
    Open(view);
}
