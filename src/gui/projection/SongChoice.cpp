#include "projection/SongChoice.h"

#include "app/App.h"
#include "platform/BarProgress.h"
#include "search/TitleProposals.h"
#include "songs/SongLookup.h"
#include "util/NumberText.h"

#include <QLineEdit>
#include <QProgressBar>

namespace {

bool HasDigit(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

SongChoice::SongChoice(App &app, QLineEdit &box, QProgressBar &progress)
    : m_app(app)
    , m_box(box)
    , m_progress(progress)
{ }

int SongChoice::Choose()
{
    const QString text = m_box.text();
    if (NumberText::IsNumeric(text) || HasDigit(text))
        return ByNumberOrReference(text);
    return ByTitle(text);
}

int SongChoice::ByNumberOrReference(const QString &text)
{
    const SongEntryResult result
        = SongLookup::ReadSongEntry(m_app.session.database, text, CountStyle::SignBlank);
    if (result.rewrittenEntry)
        m_box.setText(*result.rewrittenEntry);
    if (!result.message.isEmpty()) {
        m_app.prompter().Error(result.message);
        return 0;
    }
    return result.song;
}

int SongChoice::ByTitle(const QString &text)
{
    BarProgress progress(&m_progress);
    Prompter &prompter = m_app.prompter();
    const int song = TitleProposals::Find(
        m_app.session.database, text, progress, [&prompter](int, const QString &titleLine) {
            const PromptAnswer answer = prompter.Ask(
                QStringLiteral("Afficher le chant : ") + titleLine, PromptButtons::YesNoCancel);
            if (answer == PromptAnswer::Yes)
                return TitleProposals::Answer::Take;
            return answer == PromptAnswer::No ? TitleProposals::Answer::Next
                                              : TitleProposals::Answer::Stop;
        });
    m_progress.setValue(m_progress.minimum());
    if (song != 0)
        m_box.setText(NumberText::Plain(song));
    return song;
}
