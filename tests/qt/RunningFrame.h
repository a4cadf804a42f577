#pragma once

#include "shell/RandomSource.h"
#include "shell/qt/AnalyzerFrame.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QTest>

#include <vector>

// The real frame, shown offscreen, with input given as a user gives it: button
// clicks, menu actions and mouse clicks on the canvas.
struct RunningFrame {
    explicit RunningFrame(DrawHistory history = DrawHistory::BuiltIn())
        : frame(random, std::move(history))
    {
        frame.SetDialogRunner([this](QWidget*, int command) { dialogs.push_back(command); });
        frame.show();
    }

    void Click(int button)
    {
        QPushButton* push = frame.Button(button);
        ASSERT_NE(push, nullptr) << button;
        QTest::mouseClick(push, Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    void Choose(int command)
    {
        QAction* action = frame.MenuAction(command);
        ASSERT_NE(action, nullptr) << command;
        action->trigger();
        QCoreApplication::processEvents();
    }

    // A left click at canvas point (x, y).
    void ClickCanvas(int x, int y)
    {
        QTest::mouseClick(frame.CanvasWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
        QCoreApplication::processEvents();
    }

    ClockRandomSource random{3};
    AnalyzerFrame frame;
    std::vector<int> dialogs;
};
