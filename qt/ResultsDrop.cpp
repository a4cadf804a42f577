/*
 * Carries a results file dropped on the frame through to the running history. The event filter
 * accepts a drag of exactly one local file and, on the drop, queues Import on the event loop.
 * Import reads the file, plans a merge with the held draws, puts open questions to the user
 * through m_asker and plans again with the answers. The history is handed over only in Import's
 * last statement, so each earlier return leaves it as it was.
 */
#include "qt/ResultsDrop.h"

#include "history/ResultsImport.h"
#include "history/TextFile.h"
#include "qt/AnalyzerFrame.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace {

constexpr const char* kNotImported = "Results not imported";

// So many conflicts fit the dialog without it growing past the window; the rest are counted.
constexpr std::size_t kListedConflicts = 5;

// The one local file a drag carries, or an empty path.
QString DroppedFile(const QMimeData* data)
{
    // The null test comes first because the others read through data. Two files dragged together
    // give an empty path, so neither is taken.
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1 || !data->urls().front().isLocalFile())
        return {};
    return data->urls().front().toLocalFile();
}

} // namespace

ResultsDrop::ResultsDrop(AnalyzerFrame& frame)
    : QObject(&frame)
    , m_frame(frame)
{
    // Without this the frame is sent no drag or drop events, and the filter below would have none
    // to act on.
    frame.setAcceptDrops(true);
    frame.installEventFilter(this);
    m_asker = FrameAsker(frame);
}

ResultsDrop::Asker ResultsDrop::FrameAsker(AnalyzerFrame& frame)
{
    // The frame is captured by reference, so the asker must not be called once the frame is gone.
    return [&frame](const std::string& title, const std::string& text, const std::vector<std::string>& choices) {
        QMessageBox box(QMessageBox::Question, QString::fromStdString(title), QString::fromStdString(text),
                        QMessageBox::NoButton, &frame);
        std::vector<QAbstractButton*> buttons;
        buttons.reserve(choices.size());
        for (const std::string& choice : choices)
            buttons.push_back(box.addButton(QString::fromStdString(choice), QMessageBox::AcceptRole));
        box.addButton(QMessageBox::Cancel);
        // front() needs at least one choice, so callers must not pass an empty list.
        box.setDefaultButton(static_cast<QPushButton*>(buttons.front()));
        box.exec();
        // Cancel is not in buttons, so clicking it finds the end and gives -1; the second of two
        // choices gives 1.
        const auto chosen = std::find(buttons.begin(), buttons.end(), box.clickedButton());
        return chosen == buttons.end() ? -1 : static_cast<int>(chosen - buttons.begin());
    };
}

bool ResultsDrop::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &m_frame)
        return false;
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        // A drag enter event derives from the drag move event, so one cast serves both.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (!DroppedFile(drag->mimeData()).isEmpty())
            drag->acceptProposedAction();
        // Swallowed even when the file is not accepted, so the frame's own handlers never see the
        // drag.
        return true;
    }
    if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = DroppedFile(drop->mimeData());
        if (path.isEmpty())
            return true;
        // The lambda holds path by value, since the event and its data are gone by the time it
        // runs.
        drop->acceptProposedAction();
        // The dialog runs once the drop has ended, so the program the file came from is not kept waiting.
        QTimer::singleShot(0, this, [this, path] { Import(path); });
        return true;
    }
    return false;
}

void ResultsDrop::Import(const QString& path)
{
    const std::string name = QDir::toNativeSeparators(path).toStdString();
    const FileReading file = TextFile::Read(QFile::encodeName(path).toStdString(), ResultsImport::kMaxFileBytes);
    if (file.outcome != FileOutcome::Read) {
        m_frame.ShowMessage(MessageKind::Warning, kNotImported,
                            "The results file\n" + name + "\ncannot be imported: " + file.problem + ".");
        return;
    }
    AnalyzerApplication& application = m_frame.Application();
    const auto held = application.State().history.DrawArchive();
    ImportOptions options;
    // This first plan uses the default options and shows which questions the file raises; nothing
    // is stored yet.
    ImportPlan plan = ResultsImport::Plan(file.text, held, options);
    if (plan.dateOrderUnsettled) {
        const int order = m_asker("Import results",
                                  name + "\n\n" + ResultsImport::Summary(plan) + ".\n\nHow are the file's dates written?",
                                  {"Day first (DD/MM/YYYY)", "Month first (MM/DD/YYYY)"});
        if (order < 0)
            return;
        options.dateOrder = order == 0 ? DateOrder::DayFirst : DateOrder::MonthFirst;
        // The answer stays in options, so the later plans read the dates the same way.
        plan = ResultsImport::Plan(file.text, held, options);
    }
    // Tested after the date question, so a refusal by either plan is reported here.
    if (plan.outcome == ImportOutcome::Refused) {
        m_frame.ShowMessage(MessageKind::Warning, kNotImported,
                            "The results file\n" + name + "\ncannot be imported: " + ResultsImport::Summary(plan)
                                + ".\n\nThe history is unchanged.");
        return;
    }
    const std::string summary = name + "\n\n" + ResultsImport::Summary(plan, kListedConflicts);
    if (plan.outcome == ImportOutcome::Ready && !plan.ChangesHistory()) {
        m_frame.ShowMessage(MessageKind::Information, "Nothing to import",
                            summary + "\n\nThe history holds every draw of the file.");
        return;
    }
    constexpr const char* kViewsClose = " Open views close, since the history under them changes.";
    if (plan.outcome == ImportOutcome::Ready) {
        if (m_asker("Import results", summary + "\n\nImport these draws?" + kViewsClose, {"Import"}) != 0)
            return;
    } else {
        // Keeping what the user holds is the default; the file's numbers win only when chosen.
        options.conflicts = ConflictRule::KeepHeld;
        // With held numbers kept, added counts what the file would still bring in. When it is 0
        // the first button changes nothing, so choice 0 returns below just as -1 does, while
        // choice 1 still replaces.
        const bool anyNew = ResultsImport::Plan(file.text, held, options).added > 0;
        const std::string question = anyNew
            ? "\n\nAdd only the new draws, keeping the held numbers of the conflicting ones, or replace those "
              "with the file's numbers?"
            : "\n\nKeep the held numbers of the conflicting draws, or replace them with the file's numbers?";
        const int choice = m_asker("Import results", summary + question + kViewsClose,
                                   {anyNew ? "Add only the new draws" : "Keep the held draws",
                                    "Replace the conflicting draws"});
        if (choice < 0 || (choice == 0 && !anyNew))
            return;
        options.conflicts = choice == 0 ? ConflictRule::KeepHeld : ConflictRule::Replace;
    }
    // The plan in hand predates the choice of conflict rule, so the merge is worked out anew from
    // the same text and held draws.
    plan = ResultsImport::Plan(file.text, held, options);
    if (plan.outcome != ImportOutcome::Ready)
        return;
    application.TakeImportedHistory(DrawHistory::FromArchive(std::move(plan.merged)));
}
