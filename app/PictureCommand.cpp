/*
 * Draws one window of the analyzer without a display and writes the picture as PNG bytes to a file
 * or standard output. Run checks the window name, scale and seed before it reads the history; the
 * other options come after, because they are read against that history. It then starts an
 * application on a headless window system, opens the wanted window in the state the options set
 * and hands its picture to the writer. Every check that fails returns before any window is made.
 */
#include "app/PictureCommand.h"

#include "app/ArgumentBytes.h"
#include "app/HeadlessWindowSystem.h"
#include "app/HeldHistory.h"
#include "app/TextOutput.h"
#include "app/WindowChoice.h"
#include "history/Period.h"
#include "render/PngFile.h"
#include "render/WindowPicture.h"
#include "storage/HistoryFileStore.h"
#include "views/WindowRegistry.h"
#include "windowing/AnalyzerApplication.h"
#include "windowing/RandomSource.h"

#include <QCommandLineParser>

#include <memory>

namespace {

const QString kScale = QStringLiteral("scale");
const QString kSeed = QStringLiteral("seed");
// The help in AddOptions and the message in Run spell out the 4 themselves, so a new limit has to
// be written there too.
constexpr double kLargestScale = 4;

void AddOptions(QCommandLineParser& parser)
{
    parser.addPositionalArgument(QStringLiteral("WINDOW"),
                                 QString::fromStdString("One of: " + WindowKindNames() + "."));
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("The PNG file to write; - is standard output."));
    AddSettingOptions(parser, PeriodWhenLeftOut(kFirstPeriod));
    parser.addOption({kScale, QStringLiteral("Pixels per canvas point, 1 to 4; 2 gives a sharper picture."),
                      QStringLiteral("S"), QStringLiteral("1")});
    parser.addOption(
        {kSeed, QStringLiteral("Seeds the random generator, so its numbers repeat."), QStringLiteral("N")});
}

CommandResult Run(const QCommandLineParser& parser, const QStringList& arguments)
{
    if (arguments.size() != 2)
        return {ExitCode::Usage, "picture takes a window and a file"};
    const std::string name = ArgumentBytes::Of(arguments[0]);
    const WindowDescriptor* kind = DescriptorNamed(name);
    if (kind == nullptr)
        return {ExitCode::Usage, UnknownWindowProblem(name)};
    bool scaleRead = false;
    const double scale = parser.value(kScale).toDouble(&scaleRead);
    // Written so that a scale that is no number (nan) fails it too.
    if (!scaleRead || !(scale >= 1 && scale <= kLargestScale))
        return {ExitCode::Usage,
                "--scale '" + ArgumentBytes::Shown(parser.value(kScale)) + "' is not a scale from 1 to 4"};
    // Starts true so that a left-out --seed passes the check below; only a given value that does
    // not convert, such as 2.5, is refused.
    bool seedRead = true;
    const std::uint32_t seed = parser.isSet(kSeed) ? parser.value(kSeed).toUInt(&seedRead) : 0;
    if (!seedRead)
        return {ExitCode::Usage, "--seed '" + ArgumentBytes::Shown(parser.value(kSeed)) + "' is not a whole number"};

    const HeldHistory held = HeldHistory::Read(HistoryFileStore::UserHistoryPath());
    if (!held.history)
        return {ExitCode::Refused, held.problem + "; no picture written"};
    const SettingReading reading = ReadSetting(SettingOptionsOf(parser), kind->lastPeriod, kind->takesNumber,
                                               kind->dates, *held.history, "the " + name + " window");
    if (!reading.problem.empty())
        return {ExitCode::Usage, reading.problem};

    // The window system, the random source and the held history are declared before the
    // application that is built on them, so they are destroyed after it. Keep that order.
    HeadlessWindowSystem windows;
    // The seed is passed on only when --seed was given. So --seed 0 repeats its numbers, while the
    // 0 that stands in for a left-out seed is not used.
    const auto random =
        parser.isSet(kSeed) ? std::make_unique<ClockRandomSource>(seed) : std::make_unique<ClockRandomSource>();
    AnalyzerApplication application(windows, *random, *held.history);
    application.Start(DescriptorOf(ViewCode::MainOnly));
    OpenWindow(application, *kind, reading.setting);
    CommandResult written;
    const PngSaving saving = WritePng(TopWindowPicture(application, scale), [&](std::string_view bytes) {
        written = WriteTextOutput(arguments[1], bytes);
        return written.message;
    });
    if (saving.outcome == PngOutcome::Failed)
        return {ExitCode::Refused, saving.problem.toStdString()};
    return {};
}

} // namespace

SubCommand PictureCommand()
{
    return {"picture",  "WINDOW FILE", "Write a window's picture, in the state the options set, as a PNG file.",
            AddOptions, Run,           CommandNeeds::Painting};
}
