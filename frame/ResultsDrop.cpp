/*
 * Turns a file dropped on the frame, or a path handed to Import, into a committed change of the
 * history. The event filter takes the path from the drop and passes it to Import through a zero
 * timer; Import queues it, and ImportOne reads and plans the file, then either reports it or runs
 * the dialog. The history is not touched before Commit, and a commit that comes back stale sends
 * the same dialog round again with a new plan.
 */
#include "frame/ResultsDrop.h"

#include "frame/AnalyzerFrame.h"
#include "frame/ResultsImportDialog.h"
#include "history/ResultsImport.h"
#include "history/ShownName.h"
#include "storage/TextFile.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <string>

namespace {

constexpr const char* kNotImported = "Results not imported";

// The one local file a drag carries, or an empty path.
QString DroppedFile(const QMimeData* data)
{
    // Two files dragged together give an empty path, as does a web address: an import takes one
    // file, and nothing here picks among several.
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1 || !data->urls().front().isLocalFile())
        return {};
    return data->urls().front().toLocalFile();
}

} // namespace

ResultsDrop::ResultsDrop(AnalyzerFrame& frame)
    : QObject(&frame)
    , m_frame(frame)
{
    frame.setAcceptDrops(true);
    frame.installEventFilter(this);
    m_runner = [](ResultsImportDialog& dialog) { return dialog.exec() == QDialog::Accepted; };
    m_asker = FrameAsker(frame);
}

// The returned function holds the frame by reference, so it must not be called once the frame is
// gone. `choices` must hold at least one text, since the first button becomes the default.
ResultsDrop::Asker ResultsDrop::FrameAsker(AnalyzerFrame& frame)
{
    return [&frame](const std::string& title, const std::string& text, const std::vector<std::string>& choices) {
        QMessageBox box(QMessageBox::Question, QString::fromStdString(title), QString::fromStdString(text),
                        QMessageBox::NoButton, &frame);
        std::vector<QAbstractButton*> buttons;
        buttons.reserve(choices.size());
        for (const std::string& choice : choices)
            buttons.push_back(box.addButton(QString::fromStdString(choice), QMessageBox::AcceptRole));
        box.addButton(QMessageBox::Cancel);
        box.setDefaultButton(static_cast<QPushButton*>(buttons.front()));
        box.exec();
        // Cancel was not put in `buttons`, so it is not found and gives -1; with three choices, a
        // click on the second gives 1.
        const auto chosen = std::find(buttons.begin(), buttons.end(), box.clickedButton());
        return chosen == buttons.end() ? -1 : static_cast<int>(chosen - buttons.begin());
    };
}

bool ResultsDrop::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &m_frame)
        return false;
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (!DroppedFile(drag->mimeData()).isEmpty())
            drag->acceptProposedAction();
        // The frame does not handle the event itself, even when the drag carries no usable file
        // and is left unaccepted.
        return true;
    }
    if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = DroppedFile(drop->mimeData());
        if (path.isEmpty())
            return true;
        drop->acceptProposedAction();
        // The dialog runs once the drop has ended, so the program the file came from is not kept waiting.
        QTimer::singleShot(0, this, [this, path] { Import(QFile::encodeName(path).toStdString()); });
        return true;
    }
    return false;
}

void ResultsDrop::Import(const std::string& path)
{
    // The dialog's event loop can bring a second call while the first is still in the loop below.
    // With A's dialog open, B is queued and its call returns; the outer call finds B once A is
    // done.
    m_waiting.push_back(path);
    if (m_importing)
        return;
    m_importing = true;
    while (!m_waiting.empty()) {
        const std::string next = m_waiting.front();
        m_waiting.pop_front();
        ImportOne(next);
    }
    m_importing = false;
}

void ResultsDrop::ImportOne(const std::string& path)
{
    const std::string name = ShownName(path);
    FileReading file = TextFile::Read(path, ResultsImport::kMaxFileBytes);
    if (file.outcome != FileOutcome::Read) {
        m_frame.ShowMessage(MessageKind::Warning, kNotImported,
                            "The results file\n" + name + "\ncannot be imported: " + file.problem + ".");
        return;
    }
    AnalyzerApplication& application = m_frame.Application();
    HistoryChanges& changes = application.Changes();
    ImportOptions options;
    options.conflicts = ConflictRule::KeepHeld;
    PlannedImport planned = changes.PlanImport(file.text, options, path);
    const ImportPlan& plan = planned.plan;
    // What the user can settle goes to the dialog; any other fault is the file's.
    if (plan.outcome == ImportOutcome::Refused && plan.unsettled == Unsettled::Nothing) {
        m_frame.ShowMessage(MessageKind::Warning, kNotImported,
                            "The results file\n" + name + "\ncannot be imported: " + ResultsImport::Summary(plan)
                                + ".\n\nThe history is unchanged.");
        return;
    }
    // Conflicts open the dialog even when keeping the held numbers changes nothing: if the only
    // difference is one draw held with other numbers, the user may still choose to replace it.
    if (plan.outcome == ImportOutcome::Ready && !plan.ChangesHistory() && plan.conflicts.empty()) {
        m_frame.ShowMessage(MessageKind::Information, "Nothing to import",
                            name + "\n\n" + ResultsImport::Summary(plan)
                                + "\n\nThe history holds every draw of the file.");
        return;
    }
    // Text and plan are moved into the dialog, so `file.text`, `planned` and the reference `plan`
    // must not be read from here on.
    ResultsImportDialog dialog(name, path, std::move(file.text), changes, std::move(planned), &m_frame);
    // The dialog plans again whenever the history changes, so its change is planned on
    // the history as it is; were it not, it is shown again with a fresh plan.
    for (;;) {
        // The order counts: closing the views is asked about only after the user chose to import
        // and a change exists. A no at any of the three ends the import with nothing committed.
        if (!m_runner(dialog) || !dialog.Change() || !m_frame.MayCloseViews(m_asker, "Import results"))
            return;
        if (application.Commit(*dialog.Change(), "The results were not imported").outcome != CommitOutcome::Stale)
            return;
        dialog.Replan("The history changed before the import was saved");
    }
}
