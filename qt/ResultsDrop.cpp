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

// The one local file a drag carries, or an empty path.
QString DroppedFile(const QMimeData* data)
{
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
    m_asker = [&frame](const std::string& title, const std::string& text, const std::vector<std::string>& choices) {
        QMessageBox box(QMessageBox::Question, QString::fromStdString(title), QString::fromStdString(text),
                        QMessageBox::NoButton, &frame);
        std::vector<QAbstractButton*> buttons;
        buttons.reserve(choices.size());
        for (const std::string& choice : choices)
            buttons.push_back(box.addButton(QString::fromStdString(choice), QMessageBox::AcceptRole));
        box.addButton(QMessageBox::Cancel);
        box.setDefaultButton(static_cast<QPushButton*>(buttons.front()));
        box.exec();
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
        return true;
    }
    if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = DroppedFile(drop->mimeData());
        if (path.isEmpty())
            return true;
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
    ImportPlan plan = ResultsImport::Plan(file.text, held, options);
    if (plan.dateOrderUnsettled) {
        const int order = m_asker("Import results",
                                  name + "\n\n" + ResultsImport::Summary(plan) + ".\n\nHow are the file's dates written?",
                                  {"Day first (DD/MM/YYYY)", "Month first (MM/DD/YYYY)"});
        if (order < 0)
            return;
        options.dateOrder = order == 0 ? DateOrder::DayFirst : DateOrder::MonthFirst;
        plan = ResultsImport::Plan(file.text, held, options);
    }
    if (plan.outcome == ImportOutcome::Refused) {
        m_frame.ShowMessage(MessageKind::Warning, kNotImported,
                            "The results file\n" + name + "\ncannot be imported: " + ResultsImport::Summary(plan)
                                + ".\n\nThe history is unchanged.");
        return;
    }
    const std::string summary = name + "\n\n" + ResultsImport::Summary(plan);
    if (plan.outcome == ImportOutcome::Ready && !plan.ChangesHistory()) {
        m_frame.ShowMessage(MessageKind::Information, "Nothing to import",
                            summary + "\n\nThe history holds every draw of the file.");
        return;
    }
    std::string question = "\n\nImport these draws? Open views close, since the history under them changes.";
    if (plan.outcome == ImportOutcome::Conflicting)
        question = "\n\nImport the file, replacing the conflicting draws with its numbers? Open views close, "
                   "since the history under them changes.";
    if (m_asker("Import results", summary + question, {"Import"}) != 0)
        return;
    if (plan.outcome == ImportOutcome::Conflicting) {
        options.conflicts = ConflictRule::Replace;
        plan = ResultsImport::Plan(file.text, held, options);
    }
    application.TakeImportedHistory(DrawHistory::FromArchive(std::move(plan.merged)));
}
