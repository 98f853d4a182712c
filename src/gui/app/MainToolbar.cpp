#include "app/MainToolbar.h"

#include "app/App.h"
#include "app/Feuille_PopUpMenus.h"
#include "platform/Twips.h"

#include <QHBoxLayout>
#include <QProgressBar>
#include <QToolButton>

MainToolbar::MainToolbar(App &app, QWidget *parent)
    : QToolBar(parent)
    , m_app(app)
    , m_progress(new QProgressBar(this))
{
    setObjectName(QStringLiteral("Toolbar"));
    setMovable(false);
    setFloatable(false);
    setFixedHeight(Twips::ToPixels(615));
    setIconSize(QSize(32, 32));
    setContextMenuPolicy(Qt::PreventContextMenu);

    Feuille_PopUpMenus &pictures = app.Popups();
    AddButton(QStringLiteral("CmdVoir"), QStringLiteral("Voir un chant"),
        pictures.Picture(QStringLiteral("IconeVoir")), Command::VoirDiapositive);
    AddButton(QStringLiteral("Imprimer"), QStringLiteral("Imprimer un chant"),
        pictures.Picture(QStringLiteral("PictureImprimante")), Command::Imprimer);
    AddButton(QStringLiteral("ChantsRecueils"), QStringLiteral("Voir les chants d'un recueil"),
        pictures.Picture(QStringLiteral("IconeRecueil")), Command::ChantsRecueil);

    // The progress bar sits in the middle of the free space; Sortir keeps to the right edge.
    auto *middle = new QWidget(this);
    auto *layout = new QHBoxLayout(middle);
    layout->setContentsMargins(Twips::ToPixels(300), 0, Twips::ToPixels(300), 0);
    m_progress->setObjectName(QStringLiteral("Progression"));
    m_progress->setFixedWidth(Twips::ToPixels(4500));
    m_progress->setTextVisible(false);
    layout->addWidget(m_progress);
    layout->addStretch();
    middle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    addWidget(middle);
    AddButton(QStringLiteral("Sortir"), QStringLiteral("Quitter Cantrelo"),
        pictures.Picture(QStringLiteral("IconeSortie")), Command::Quitter);
    m_progress->hide();

    connect(&app.router, &CommandRouter::availabilityChanged, this, &MainToolbar::Refresh);
    Refresh();
}

QToolButton *MainToolbar::AddButton(
    const QString &name, const QString &toolTip, const QPixmap &picture, Command command)
{
    auto *button = new QToolButton(this);
    button->setObjectName(name);
    button->setToolTip(toolTip);
    button->setIcon(QIcon(picture));
    button->setAutoRaise(true);
    connect(button, &QToolButton::clicked, this, [this, command] { m_app.router.Run(command); });
    addWidget(button);
    m_commands[button] = command;
    return button;
}

QToolButton *MainToolbar::Button(const QString &name) const
{
    return findChild<QToolButton *>(name);
}

void MainToolbar::Refresh()
{
    for (const auto &[button, command] : m_commands)
        button->setEnabled(m_app.router.IsAvailable(command));
}
