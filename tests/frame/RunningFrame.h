#pragma once

#include "frame/AnalyzerFrame.h"
#include "frame/BrowseDrawsWindow.h"
#include "frame/ContextMenu.h"
#include "frame/DrawFiles.h"
#include "frame/HistoryUndo.h"
#include "frame/PictureShortcuts.h"
#include "render/ProgramResources.h"
#include "render/QtCanvas.h"
#include "render/WindowPicture.h"
#include "support/IdPrinting.h"
#include "windowing/RandomSource.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <vector>

// A draw entered as the data entry saves it: planned, then committed.
inline void EnterDraw(AnalyzerApplication& application, int row, const DrawNumbers& numbers)
{
    const PlannedChange planned = application.Changes().PlanEntry(row, numbers);
    ASSERT_TRUE(planned.change) << planned.problem;
    ASSERT_EQ(application.Commit(*planned.change, "not saved").outcome, CommitOutcome::Committed);
}

// The real frame, shown offscreen on the built-in history (or the one given) with a
// fixed random sequence; dialogs are recorded instead of run.
struct RunningFrame {
    explicit RunningFrame(DrawHistory history = DrawHistory::BuiltIn())
        : frame(random, std::move(history))
    {
        frame.SetDialogRunner([this](QWidget*, CommandId command) { dialogs.push_back(command); });
        // The file and print dialogs of the picture shortcuts are declined unless a test says otherwise.
        frame.Pictures().SetFileChooser([](QWidget*, const QString&) { return QString(); });
        frame.Pictures().SetPrintChooser([](QWidget*, QPrinter&) { return false; });
        frame.Files().SetFileChooser([](QWidget*, const DrawFiles::FileQuestion&) { return QString(); });
        // The context menu is recorded, its entries' texts and whether each is enabled.
        frame.ContextMenus().SetMenuRunner([this](QMenu& menu, const QPoint&) {
            shownMenus.emplace_back();
            for (const QAction* action : menu.actions())
                if (!action->isSeparator())
                    shownMenus.back().push_back({action->text().toStdString(), action->isEnabled()});
        });
        const auto decline = [](const std::string&, const std::string&, const std::vector<std::string>&) { return -1; };
        frame.Undo().SetAsker(decline);
        frame.Browser().SetAsker(decline);
        frame.Drop().SetAsker(decline);
        frame.SetQuitAsker(decline);
        frame.show();
    }

    void Click(ButtonId button)
    {
        QPushButton* push = frame.Button(button);
        ASSERT_NE(push, nullptr) << button;
        QTest::mouseClick(push, Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    void Choose(CommandId command)
    {
        QAction* action = frame.MenuAction(command);
        ASSERT_NE(action, nullptr) << command;
        action->trigger();
        QCoreApplication::processEvents();
    }

    // A left click on the canvas at client point (x, y).
    void ClickCanvas(int x, int y)
    {
        QTest::mouseClick(frame.CanvasWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
        QCoreApplication::processEvents();
    }

    SharedState& State() { return frame.Application().State(); }
    ViewCode ViewState() { return frame.Application().ViewState(); }

    // What a whole paint of the top window, on an erased canvas, gives now.
    QImage FreshPaint() { return TopWindowPicture(frame.Application(), 1); }

    ClockRandomSource random{3};
    AnalyzerFrame frame;
    std::vector<CommandId> dialogs;
    struct ShownEntry {
        std::string text;
        bool enabled = false;
    };
    std::vector<std::vector<ShownEntry>> shownMenus;
};
