/*
 * Runs the personal list operations that need the user's answers, linking the PersonalListSearch
 * and ListTransfer logic to the application's prompter, progress and folders. The search gets its
 * questions as callbacks, so it decides when to ask, and these functions only turn the prompter's
 * answers into its own.
 */
#include "lists/ReunionDialogs.h"

#include "app/App.h"
#include "lists/ListTransfer.h"
#include "lists/PersonalList.h"

#include <QDir>
#include <QProgressBar>

namespace {

// The search reports its progress on the window's own bar, which keeps its last value.
class BarProgress : public Progress
{
public:
    explicit BarProgress(QProgressBar *bar)
        : m_bar(bar)
    { }
    void Show(int percent) override { m_bar->setValue(percent); }

private:
    QProgressBar *m_bar;
};

// Any answer other than Yes or No counts as Cancel.
PersonalListSearch::Answer AnswerOf(PromptAnswer answer)
{
    switch (answer) {
    case PromptAnswer::Yes:
        return PersonalListSearch::Answer::Yes;
    case PromptAnswer::No:
        return PersonalListSearch::Answer::No;
    default:
        return PersonalListSearch::Answer::Cancel;
    }
}

} // namespace

QString ReunionDialogs::Caption(App &app)
{
    return PersonalList::Caption(app.session.listSettings.ListTitle);
}

void ReunionDialogs::Search(App &app, PersonalList &list, const QString &extract, QProgressBar *bar,
    const std::function<void()> &shown)
{
    const QString caption = Caption(app);
    Prompter &prompter = app.prompter();
    PersonalListSearch::Questions questions;
    // These lambdas capture the prompter and the caption by reference, so they stay valid only
    // while SearchAndAdd runs.
    questions.add = [&](const QString &question) {
        return AnswerOf(prompter.Ask(question, PromptButtons::YesNoCancel, 1, caption));
    };
    questions.goOn = [&] {
        // The caller's callback runs first, so whatever it redraws is on screen when the question
        // appears.
        shown();
        const QString question = PersonalListSearch::ContinueQuestion();
        return prompter.Ask(question, PromptButtons::YesNo, 2, caption) == PromptAnswer::Yes;
    };
    BarProgress progress(bar);
    const PersonalListSearch::End end = PersonalListSearch::SearchAndAdd(
        app.session.database, list, extract, progress, questions);
    // Only a full list is reported; the search's other ends pass silently.
    if (end == PersonalListSearch::End::Full)
        prompter.Error(PersonalList::FullMessage(), caption);
}

void ReunionDialogs::OfferFoundSongs(App &app, PersonalList &list)
{
    PersonalListSearch::OfferFoundSongs(
        app.session.database, list, app.session.foundSongs, [&app](const QString &question) {
            return AnswerOf(app.prompter().Ask(
                question, PromptButtons::YesNoCancel, 1, PersonalListSearch::OfferCaption()));
        });
}

void ReunionDialogs::TransferToText(App &app, const PersonalList &list)
{
    FileRequest request;
    request.caption = ListTransfer::DialogTitle();
    request.folder = app.session.folders.SongsDocumentsFolder;
    request.filter = QStringLiteral("*.txt");
    request.defaultSuffix = QStringLiteral("txt");
    // The program keeps its root folder as the current folder, whatever the dialog did.
    const QString current = QDir::currentPath();
    const QString name = app.prompter().SaveFileName(request);
    QDir::setCurrent(current);
    // An empty name writes nothing.
    if (name.isEmpty())
        return;
    // A failed write is reported as a warning naming the file; the list itself is not changed.
    if (!ListTransfer::Write(app.session.database, list.Rows(), name, app.progress))
        app.prompter().Warn(ListTransfer::CannotWriteMessage(name));
}

bool ReunionDialogs::ConfirmClear(App &app)
{
    // Only an explicit Yes clears; No and Cancel both keep the list.
    return app.prompter().Ask(PersonalList::ClearQuestion(), PromptButtons::YesNoCancel, 2)
        == PromptAnswer::Yes;
}
