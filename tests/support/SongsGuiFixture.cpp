#include "SongsGuiFixture.h"

#include "ScriptedPrompter.h"
#include "app/App.h"
#include "app/ChildWindows.h"
#include "app/MenusMDI.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

SongsGuiFixture::SongsGuiFixture()
{
    AdminRecord alpha;
    alpha.AdminCode = u"ALPHA"_s;
    alpha.AdminName = u"Alpha"_s;
    alpha.AdministeredBy = 2;
    drive.AddAdministrator(alpha);
    AdminRecord beta;
    beta.AdminCode = u"BETA"_s;
    beta.AdminName = u"Beta"_s;
    beta.Address1 = u"1 rue X"_s;
    beta.Address2 = u"Paris"_s;
    drive.AddAdministrator(beta);
    for (int i = 1; i <= 12; ++i) {
        ChantRecord song
            = FixtureDrive::Song(u"Chant "_s + QString::number(i), u"Auteur"_s, u"Do"_s);
        song.CopyrightYear = qint16(2000 + i);
        song.CopyrightAdmin = 1;
        if (i == 12) {
            song.Titre1Trdn = u"Douce nuit"_s;
            song.Titre2Trdn = u"Sainte nuit"_s;
            song.Titre2 = u"Heilige Nacht"_s;
        }
        drive.AddSong(song);
        drive.WriteText(LyricsFile(u"PRG"_s + QString::number(i) + u".TXT"_s),
            { u"Couplet du chant "_s + QString::number(i), u"Refrain"_s });
    }
    drive.AddSongbook(u"Chants d'Ici"_s, u"CHR"_s);
    drive.AddSongbook(u"Ancien recueil"_s, u"OLD"_s, false);
    drive.AddSongbook(u"Duo"_s, u"DUO"_s);
    drive.AddLink(1, 7, 12);
    drive.AddLink(2, 7, 3);
    drive.AddLink(3, 7, 5);
}

SongsGuiFixture::~SongsGuiFixture() = default;

bool SongsGuiFixture::Start()
{
    m_gui = std::make_unique<GuiApp>(drive.Drive());
    if (!m_gui->Start())
        return false;
    m_gui->Frame();
    return true;
}

App &SongsGuiFixture::app() const
{
    return m_gui->app();
}

ScriptedPrompter &SongsGuiFixture::prompter() const
{
    return m_gui->prompter();
}

QWidget *SongsGuiFixture::OpenWindow(const char *className, int song)
{
    const QString name = QString::fromLatin1(className);
    const Command command = name == u"VoirChant"_s ? Command::Voir
        : name == u"ModifierChant"_s               ? Command::GererChants
                                                   : Command::ModifierTexte;
    app().session.shared.ContextSongNumber = qint16(song);
    app().router.Run(command);
    QCoreApplication::processEvents();
    return app().children.Find(name);
}

void SongsGuiFixture::Activate(QWidget *window)
{
    QMdiSubWindow *sub = ChildWindows::SubWindowOf(window);
    sub->mdiArea()->setActiveSubWindow(sub);
    QCoreApplication::processEvents();
}

QLineEdit *SongsGuiFixture::Box(QWidget *window, const QString &name)
{
    return window->findChild<QLineEdit *>(name);
}

void SongsGuiFixture::Click(QWidget *window, const QString &buttonName)
{
    auto *button = window->findChild<QAbstractButton *>(buttonName);
    if (!button)
        QTest::qFail(qPrintable(u"No button "_s + buttonName), __FILE__, __LINE__);
    else if (!button->isEnabled())
        QTest::qFail(qPrintable(u"Button "_s + buttonName + u" is disabled"_s), __FILE__, __LINE__);
    else
        button->click();
}

QString SongsGuiFixture::LabelText(QWidget *window, const QString &name)
{
    const auto *label = window->findChild<QLabel *>(name);
    return label ? label->text() : u"<no label "_s + name + u'>';
}
