/*
 * Opens the help and About dialogs from the frame's menu and checks their content, placement and
 * ways of closing, then measures their layout without showing them. DialogFrame swaps the
 * recording dialog runner for the real one, and its Run method inspects a dialog from a timer
 * while the menu command is still waiting for it. What it saw is returned as a SeenDialog, which
 * stays valid after the dialog is gone. Expected texts and sizes are worked out from the same
 * dialog resources, with DialogUnits turning their units into pixels. The last tests check that
 * conversion and the line wrapping on their own.
 */
#include "frame/AnalyzerFrame.h"
#include "frame/DialogText.h"
#include "frame/DialogUnits.h"
#include "frame/HelpDialogs.h"
#include "frame/ResourceDialog.h"
#include "frame/RunningFrame.h"
#include "support/DialogCases.h"
#include "views/WindowRegistry.h"
#include "windowing/CommandNumbers.h"
#include "windowing/DialogResources.h"
#include "windowing/ViewWindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cmath>

namespace {

// The ways a user can end a dialog; End() carries them out.
enum class Ending { OkButton, Enter, Escape, TitleBarClose };

// What a test saw of the dialog a command opened, while it was open.
struct SeenDialog {
    // Stays false when no modal dialog was up as the timer fired. The other fields then still hold
    // their defaults, so tests check this one first.
    bool opened = false;
    QString title;
    std::vector<QString> texts;
    QWidget* parent = nullptr;
    bool modal = false;
    QPoint position; // of the dialog's frame
    QSize size;      // of its client area
    // Starts as true, the value the test rejects, so a dialog without an OK button fails instead
    // of passing by default.
    bool okIsDefault = true;
    bool okHasFocus = false;
    // Neither QDialog::Accepted (1) nor QDialog::Rejected (0), so -1 shows that the dialog never
    // reported an end.
    int result = -1;
};

std::vector<QString> ResourceTexts(const DialogResource& resource)
{
    // The texts keep the order of the resource's controls, because the tests compare them one by
    // one with the dialog's child widgets.
    std::vector<QString> texts;
    for (const auto& control : resource.controls) {
        if (control.kind == DialogControlKind::Text || control.kind == DialogControlKind::CentredText)
            texts.push_back(QString::fromStdString(control.text));
    }
    return texts;
}

// The dialog's size in pixels, grown where its OK button reaches below it.
QSize ClientSize(const DialogResource& resource, const DialogUnits& units)
{
    QSize size = units.ToPixels(resource.rect).size();
    for (const auto& control : resource.controls) {
        if (control.kind == DialogControlKind::PushButton) {
            // The far edge is taken as position plus size, since QRect::right() and bottom() lie
            // one pixel short of it. A button at y 90 that is 20 high makes a dialog of height 100
            // grow to 110.
            const QRect button = units.ToPixels(control.rect);
            size = size.expandedTo(QSize(button.x() + button.width(), button.y() + button.height()));
        }
    }
    return size;
}

void End(QDialog& dialog, Ending ending)
{
    // Keys go to the widget that has the focus, as they would from a keyboard, or to the dialog
    // itself when none has it.
    QWidget* focus = dialog.focusWidget() != nullptr ? dialog.focusWidget() : &dialog;
    switch (ending) {
    // Takes the first push button found, so the dialog must have one.
    case Ending::OkButton: dialog.findChild<QPushButton*>()->click(); break;
    case Ending::Enter: QTest::keyClick(focus, Qt::Key_Return); break;
    case Ending::Escape: QTest::keyClick(focus, Qt::Key_Escape); break;
    case Ending::TitleBarClose: dialog.close(); break;
    }
}

// The shared running frame, with the real dialogs instead of a record of them.
struct DialogFrame : RunningFrame {
    // The base class only records commands. With this runner, choosing a help command opens a
    // modal dialog, so something must be set up beforehand to close it, as Run does.
    DialogFrame() { frame.SetDialogRunner(&ShowHelpDialog); }

    void Press(const std::vector<ButtonId>& buttons)
    {
        for (ButtonId id : buttons)
            Click(id);
    }

    // Chooses the menu command, looks at the dialog it opens and ends it.
    SeenDialog Run(CommandId command, Ending ending = Ending::OkButton)
    {
        SeenDialog seen;
        QAction* action = frame.MenuAction(command);
        // Reported as a failure and returned as not opened, so a missing menu item does not end
        // the run with a null dereference.
        if (action == nullptr) {
            ADD_FAILURE() << "no menu item " << command;
            return seen;
        }
        // Armed before the command is triggered, because triggering does not return until the
        // dialog ends. The dialog's own event loop fires the timer, and the inspection runs there.
        // The lambda writes to a local of Run by reference, so it must fire before Run returns.
        QTimer::singleShot(0, [&seen, ending] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr)
                return;
            seen.opened = true;
            seen.title = dialog->windowTitle();
            // Direct children only, so the list matches the resource's controls and leaves out
            // anything nested deeper.
            for (const DialogText* text : dialog->findChildren<DialogText*>(Qt::FindDirectChildrenOnly))
                seen.texts.push_back(text->Text());
            seen.parent = dialog->parentWidget();
            seen.modal = dialog->isModal();
            // The position includes the window frame, while the size below leaves it out; the
            // tests compare each with its own expected value.
            seen.position = dialog->frameGeometry().topLeft();
            seen.size = dialog->size();
            if (const auto* ok = dialog->findChild<QPushButton*>(); ok != nullptr) {
                // Either flag counts, because Qt makes an auto-default button the default one as
                // soon as it gets the focus.
                seen.okIsDefault = ok->isDefault() || ok->autoDefault();
                seen.okHasFocus = dialog->focusWidget() == ok;
            }
            // Connected before End() is called, since the signal is sent while the dialog is being
            // closed.
            QObject::connect(dialog, &QDialog::finished, [&seen](int result) { seen.result = result; });
            End(*dialog, ending);
            // A dialog that ignored its ending would keep the menu command waiting for good.
            // Ending it here turns a hang into a reported failure.
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the dialog " << dialog->windowTitle().toStdString() << " stayed open";
                dialog->done(QDialog::Rejected);
            }
        });
        action->trigger();
        // If no dialog opened, the timer has not fired yet. This lets it run while the local it
        // refers to still exists.
        QCoreApplication::processEvents();
        return seen;
    }
};

TEST(HelpDialogs, EachCommandOpensItsDialogWithItsCaptionAndTexts)
{
    for (const auto& c : DialogCases()) {
        // A new frame for each case, so the presses always start from the main window.
        DialogFrame running;
        running.Press(PressesToOpen(c.window));
        // Title and view state are taken before the dialog opens, to show afterwards that help
        // changed neither.
        const QString windowTitle = running.frame.windowTitle();
        const ViewCode viewState = running.ViewState();
        const DialogResource& resource = *DialogForCommand(c.command);

        const SeenDialog seen = running.Run(c.command);

        ASSERT_TRUE(seen.opened) << c.command;
        EXPECT_EQ(seen.title.toStdString(), resource.caption) << c.command;
        EXPECT_EQ(seen.texts, ResourceTexts(resource)) << c.command;
        EXPECT_EQ(seen.parent, &running.frame) << c.command;
        EXPECT_TRUE(seen.modal) << c.command;
        // The button must hold the focus without being a default button; Enter still has to work,
        // which a later test checks.
        EXPECT_FALSE(seen.okIsDefault) << c.command;
        EXPECT_TRUE(seen.okHasFocus) << c.command;
        EXPECT_EQ(seen.result, QDialog::Accepted) << c.command;
        // Placed and sized in dialog units, relative to the owner's client area.
        const DialogUnits units(ResourceDialog::FontFor(resource.font));
        const QPoint client = running.frame.CanvasWidget()->mapToGlobal(QPoint(0, 0));
        EXPECT_EQ(seen.position, client + QPoint(units.Across(resource.rect.x), units.Down(resource.rect.y)))
            << c.command;
        EXPECT_EQ(seen.size, ClientSize(resource, units)) << c.command;
        EXPECT_EQ(running.frame.windowTitle(), windowTitle) << c.command;
        EXPECT_EQ(running.ViewState(), viewState) << c.command;
        // No dialog may stay behind and block the frame.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << c.command;
    }
}

TEST(HelpDialogs, SharedCaptionsOpenDifferentDialogs)
{
    struct Where {
        CommandId command;
        ViewCode window;
    };
    const std::pair<Where, Where> pairs[] = {
        {{CommandId::HelpFrequencyChart, ViewCode::MainOnly},
         {CommandId::HelpFrequencyChartView, ViewCode::FrequencyChart}},
        {{CommandId::HelpDataEntry, ViewCode::MainOnly}, {CommandId::HelpDataEntryView, ViewCode::DataEntry}}};
    for (const auto& [first, second] : pairs) {
        // Each command runs in a frame of its own, so opening the second one's view does not
        // depend on where the first ended. Equal titles with different texts and sizes prove that
        // the two commands are not wired to one dialog.
        DialogFrame a;
        a.Press(PressesToOpen(first.window));
        const SeenDialog seenFirst = a.Run(first.command);
        DialogFrame b;
        b.Press(PressesToOpen(second.window));
        const SeenDialog seenSecond = b.Run(second.command);
        EXPECT_EQ(seenFirst.title, seenSecond.title) << first.command;
        EXPECT_NE(seenFirst.texts, seenSecond.texts) << first.command;
        EXPECT_NE(seenFirst.size, seenSecond.size) << first.command;
    }
}

TEST(HelpDialogs, SkippingHabitHelpIsTheSameFromTheMainMenuAndFromItsView)
{
    DialogFrame running;
    const SeenDialog fromMainMenu = running.Run(CommandId::HelpSkippingHabit);
    running.Press({ButtonId::SkippingHabit});
    // Without this check a view that failed to open would go unnoticed: the second run would
    // repeat the first from the main menu and match it trivially.
    ASSERT_EQ(running.frame.windowTitle(), QStringLiteral("Skipping Habit Table"));
    const SeenDialog fromView = running.Run(CommandId::HelpSkippingHabit);
    ASSERT_TRUE(fromMainMenu.opened);
    EXPECT_EQ(fromView.title, fromMainMenu.title);
    EXPECT_EQ(fromView.texts, fromMainMenu.texts);
    EXPECT_EQ(fromView.position, fromMainMenu.position);
    EXPECT_EQ(fromView.size, fromMainMenu.size);
}

// A plain QDialog reports Rejected for Escape and for the close button. These dialogs must report
// Accepted however they are ended.
TEST(HelpDialogs, EnterEscapeAndTheTitleBarCloseEndTheDialogAsOkDoes)
{
    const std::pair<const char*, Ending> endings[] = {{"OK", Ending::OkButton},
                                                      {"Enter", Ending::Enter},
                                                      {"Escape", Ending::Escape},
                                                      {"close", Ending::TitleBarClose}};
    for (CommandId command : {CommandId::About, CommandId::HelpRegressionAnalyzer}) {
        for (const auto& [name, ending] : endings) {
            DialogFrame running;
            const SeenDialog seen = running.Run(command, ending);
            ASSERT_TRUE(seen.opened) << name;
            EXPECT_EQ(seen.result, QDialog::Accepted) << name << " in " << command;
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << name << " in " << command;
        }
    }
}

TEST(HelpDialogs, AViewShowsWhatItShowedBeforeAfterItsHelpDialogCloses)
{
    const ViewCode views[] = {ViewCode::FrequencyAnalyzer, ViewCode::FrequencyChartSelector, ViewCode::SkippingHabit,
                              ViewCode::TrendGraph};
    for (const ViewCode view : views) {
        const CommandId help = DescriptorOf(view).help;
        DialogFrame running;
        running.Press(PressesToOpen(view));
        // A deep copy, so painting done while the dialog is open cannot reach the picture kept for
        // comparison.
        const QImage before = running.frame.BackingImage().copy();
        // The state is held by reference and so shows later changes, while the four values below
        // are copies taken now. Swapping the two would make the comparisons at the end
        // meaningless.
        const SharedState& state = running.frame.Application().State();
        const auto tested = state.TestedNumber;
        const auto period = state.TimePeriod;
        const auto selected = state.SelectedDraw;
        const auto random = state.RandomSet;
        // An unchanged picture proves something only if the dialog really opened.
        ASSERT_TRUE(running.Run(help).opened) << help;
        EXPECT_EQ(running.frame.BackingImage(), before) << help;
        EXPECT_EQ(state.TestedNumber, tested) << help;
        EXPECT_EQ(state.TimePeriod, period) << help;
        EXPECT_EQ(state.SelectedDraw, selected) << help;
        EXPECT_EQ(state.RandomSet, random) << help;
    }
}

// Every text of every dialog, measured with the dialog font's metrics: its lines fit
// the part of its rectangle the dialog shows, nothing of it is lost, and no line runs
// under the OK button.
TEST(HelpDialogs, EveryTextFitsItsRectangle)
{
    for (const DialogResource& resource : DialogResources()) {
        // Built without an owner and never shown: the constructor alone must create and place the
        // controls.
        ResourceDialog dialog(resource, nullptr);
        const QFont font = ResourceDialog::FontFor(resource.font);
        const QFontMetricsF metrics(font);
        const DialogUnits units(font);
        const auto* ok = dialog.findChild<QPushButton*>();
        ASSERT_NE(ok, nullptr) << resource.name;
        const auto texts = dialog.findChildren<DialogText*>(Qt::FindDirectChildrenOnly);
        // With the counts equal, no text of the resource escapes the checks below.
        ASSERT_EQ(texts.size(), static_cast<qsizetype>(ResourceTexts(resource).size())) << resource.name;
        for (const DialogText* text : texts) {
            const std::string what = resource.name + " \"" + text->Text().toStdString() + "\"";
            EXPECT_EQ(text->font(), font) << what;
            EXPECT_TRUE(QRect(QPoint(0, 0), dialog.size()).contains(text->geometry())) << what;
            const QStringList lines = text->Lines();
            // Joining with one blank restores the text only if each break replaced exactly one.
            // "Past 6" and "Weeks" give back "Past 6 Weeks", but a break at a double blank would
            // lose one and fail here.
            EXPECT_EQ(lines.join(QLatin1Char(' ')), text->Text()) << what;
            // Three lines of 16 pixels, for example, need a text at least 48 pixels high.
            EXPECT_LE(lines.size() * text->LineHeight(), text->height())
                << what << ": " << lines.size() << " lines of " << text->LineHeight() << " pixels";
            // Lines are placed one line height apart, so a taller font would run into the next
            // line or be cut off.
            EXPECT_LE(std::ceil(metrics.height()), text->LineHeight()) << what;
            // Dialogs in the system font have centred texts; in the others each line starts at the
            // left edge.
            const bool centred = resource.font == DialogFont::System;
            for (qsizetype index = 0; index < lines.size(); ++index) {
                const qreal width = metrics.horizontalAdvance(lines[index]);
                EXPECT_LE(width, text->width()) << what << ": line \"" << lines[index].toStdString() << "\"";
                // For a text at x 10 that is 200 wide, a centred line of 120 starts at 10 + 80 / 2
                // = 50.
                const qreal left = text->x() + (centred ? (text->width() - width) / 2 : 0);
                const QRectF line(left, text->y() + index * text->LineHeight(), width, metrics.height());
                // Tests the ink of each line, not the text's whole rectangle, which may reach
                // under the button as long as no words do.
                EXPECT_FALSE(line.intersects(QRectF(ok->geometry())))
                    << what << ": line \"" << lines[index].toStdString() << "\" runs under the OK button";
            }
        }
        // The dialog stays inside its owner's 640 x 441 client area.
        EXPECT_TRUE(QRect(0, 0, kCanvasWidth, kCanvasHeight).contains(units.ToPixels(resource.rect))) << resource.name;
        EXPECT_TRUE(QRect(QPoint(0, 0), dialog.size()).contains(ok->geometry())) << resource.name;
    }
}

TEST(HelpDialogs, TheAboutBoxShowsTheIconInABlackFrameWithItsTextsInBold)
{
    const DialogResource& about = *DialogForCommand(CommandId::About);
    ResourceDialog dialog(about, nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("About "));
    EXPECT_TRUE(dialog.font().bold());
    const DialogUnits units(dialog.font());
    const auto* icon = dialog.findChild<QLabel*>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->pixmap().size(), QSize(32, 32));
    // The resource gives the place in dialog units, and x and y are scaled by different font
    // measures, so each needs its own conversion.
    EXPECT_EQ(icon->pos(), QPoint(units.Across(62), units.Down(40)));
    const QFrame* outline = nullptr;
    for (const auto* candidate : dialog.findChildren<QFrame*>(Qt::FindDirectChildrenOnly)) {
        // QLabel derives from QFrame, so the search can return the icon as well; the box shape
        // singles out the outline.
        if (candidate->frameShape() == QFrame::Box)
            outline = candidate;
    }
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->geometry(), units.ToPixels({10, 8, 120, 106}));
    EXPECT_EQ(outline->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_TRUE(outline->geometry().contains(icon->geometry()));
    for (const DialogText* text : dialog.findChildren<DialogText*>())
        EXPECT_TRUE(outline->geometry().contains(text->geometry())) << text->Text().toStdString();
}

TEST(DialogUnits, AcrossAQuarterOfTheAverageLetterAndDownAnEighthOfALine)
{
    const QFont font = ResourceDialog::FontFor(DialogFont::Default);
    const DialogUnits units(font);
    const QFontMetricsF metrics(font);
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // The average runs over the 26 capitals and 26 small letters, hence the division by 52. It
    // stays a fraction and is rounded only when units become pixels.
    EXPECT_DOUBLE_EQ(units.AverageCharWidth(), metrics.horizontalAdvance(letters) / 52);
    EXPECT_EQ(units.CharHeight(), static_cast<int>(std::ceil(metrics.lineSpacing())));
    EXPECT_EQ(units.Across(4), std::lround(units.AverageCharWidth()));
    EXPECT_EQ(units.Down(8), units.CharHeight());
    // Position and size are converted separately, four values each rounded by itself. With an
    // average width of exactly 8 and a line of 16, a unit is 2 pixels either way and the result is
    // 4, 6, 80 by 36.
    EXPECT_EQ(units.ToPixels({2, 3, 40, 18}), QRect(units.Across(2), units.Down(3), units.Across(40), units.Down(18)));
    // The dialog font has the proportions the tables were laid out for.
    EXPECT_EQ(std::lround(units.AverageCharWidth()), 8);
    // Tables laid out for other proportions would wrap differently or overflow their rectangles,
    // so a changed dialog font shows up here first.
    EXPECT_EQ(units.CharHeight(), 16);
}

TEST(DialogText, WrapsOnlyAtBlanksAndKeepsBlanksInsideALine)
{
    const QFontMetricsF metrics(ResourceDialog::FontFor(DialogFont::Default));
    // Limits are measured with the same metrics that do the wrapping, so the cases hold for any
    // font. "Past 6 We" leaves room for "Past 6" but not for "Weeks", which forces the break
    // between them. A line exactly as wide as the limit still has to fit.
    auto width = [&metrics](const char* text) { return metrics.horizontalAdvance(QString::fromLatin1(text)); };
    const struct {
        const char* name;
        const char* text;
        qreal width;
        QStringList lines;
    } cases[] = {
        {"one line when it fits", "Past 6 Weeks", width("Past 6 Weeks"), {"Past 6 Weeks"}},
        {"breaks before the word that does not fit", "Past 6 Weeks", width("Past 6 We"), {"Past 6", "Weeks"}},
        {"never inside a word with a slash", "use: Up/Dn Buttons", width("use: Up/"), {"use:", "Up/Dn", "Buttons"}},
        {"never at a hyphen", "from Time-Period", width("from Time-"), {"from", "Time-Period"}},
        {"a word wider than the line stands alone", "a Wednesday b", width("Wed"), {"a", "Wednesday", "b"}},
        {"blanks inside a line stay", "Velmora  'Lotto", width("Velmora  'Lotto"), {"Velmora  'Lotto"}},
        {"blanks where a line ends go", "Velmora  'Lotto", width("Velmora  "), {"Velmora", "'Lotto"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DialogText::WrapLines(metrics, QString::fromLatin1(c.text), c.width), c.lines) << c.name;
}

} // namespace
