/*
 * The database status dialog. The constructor lays out a title, a song count label, two gauges
 * with their count labels and a line of other counts. It fills that last line once and fixes the
 * width. Each WindowActivate event triggers Recount, which counts the publisher's songs and texts
 * through StatusCounts. Recount moves each gauge from the counting callbacks, then refits the
 * height to the new label text.
 */
#include "maintenance/Etat.h"

#include "app/App.h"
#include "app/WindowLook.h"
#include "lists/SavedLists.h"
#include "maintenance/StatusCounts.h"
#include "platform/DialogFrame.h"
#include "platform/Twips.h"

#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

Etat::Etat(App &app, QWidget *parent)
    : QDialog(parent)
    , m_app(app)
{
    setObjectName(QStringLiteral("Etat"));
    setWindowTitle(QStringLiteral("Etat de la base de données"));
    DialogFrame::Apply(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(6);
    auto *title = new QLabel(QStringLiteral("La base de données contient"), this);
    title->setObjectName(QStringLiteral("Titre"));
    WindowLook::MakeTitle(title, WindowLook::kDarkBlue, 12);
    layout->addWidget(title);
    layout->addSpacing(6);
    m_songs = AddCountLabel(QStringLiteral("NombreChants"));
    m_publisherGauge = AddGauge(QStringLiteral("JaugeChants"));
    m_publisherSongs = AddCountLabel(QStringLiteral("ChantsFournis"));
    layout->addSpacing(8);
    m_textGauge = AddGauge(QStringLiteral("JaugeTextes"));
    m_publisherTexts = AddCountLabel(QStringLiteral("TextesFournis"));
    layout->addSpacing(8);
    m_others = new QLabel(this);
    m_others->setObjectName(QStringLiteral("AutresNombres"));
    layout->addWidget(m_others);

    auto *close = new QPushButton(QStringLiteral("&Fermer"), this);
    close->setObjectName(QStringLiteral("Fermer"));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(close, 0, Qt::AlignHCenter);

    Session &session = app.session;
    // The saved lists, songbooks and themes are counted only here; unlike the song counts, they
    // are not refreshed when the dialog is activated again.
    const DatabaseCounts &counts = session.database.Counts();
    m_others->setText(WindowLook::LabelText(StatusCounts::OtherCountsText(
        int(SavedLists::Rows(session.database).size()), counts.SongbookCount, counts.ThemeCount)));
    // The width is fixed first; the height then follows from it, since the count labels wrap.
    setFixedWidth(Twips::ToPixels(7200));
    FitHeight();
}

void Etat::FitHeight()
{
    // A fixed size: the window manager then offers no maximise button.
    setFixedHeight(layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width())
                                                 : layout()->totalSizeHint().height());
}

QLabel *Etat::AddCountLabel(const QString &name)
{
    auto *label = new QLabel(this);
    label->setObjectName(name);
    WindowLook::MakeCream(label);
    label->setWordWrap(true);
    layout()->addWidget(label);
    return label;
}

QProgressBar *Etat::AddGauge(const QString &name)
{
    auto *gauge = new QProgressBar(this);
    gauge->setObjectName(name);
    // Gauges run from 0 to 100, since the counting callbacks set them to a percentage from
    // StatusCounts::Gauge.
    gauge->setRange(0, 100);
    gauge->setValue(0);
    gauge->setTextVisible(false);
    gauge->setFixedHeight(Twips::ToPixels(300));
    layout()->addWidget(gauge);
    return gauge;
}

bool Etat::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        Recount();
    return QDialog::event(event);
}

void Etat::Recount()
{
    Database &db = m_app.session.database;
    const int songs = db.Counts().SongCount;
    const QString supplier = db.SupplierName();
    m_songs->setText(StatusCounts::SongsText(songs));
    // repaint rather than update: the counting below holds the event loop, so a queued paint would
    // only appear once it ends.
    m_songs->repaint();

    // Both gauges start again at 0 before each recount.
    m_publisherGauge->setValue(0);
    m_textGauge->setValue(0);
    const int publisher = StatusCounts::CountPublisherSongs(db, [&](int counted) {
        const int value = StatusCounts::Gauge(counted, songs);
        // setValue is called only when the percentage changes, not once for every song counted.
        if (value != m_publisherGauge->value())
            m_publisherGauge->setValue(value);
    });
    m_publisherSongs->setText(StatusCounts::PublisherSongsText(publisher, supplier));

    // The text gauge stops where the count passes the song count; the label keeps counting.
    const int texts = StatusCounts::CountPublisherTexts(db, [&](int counted) {
        // With no songs the text gauge stays at 0, and Gauge is never given a zero song count.
        if (songs == 0 || counted > songs)
            return;
        const int value = StatusCounts::Gauge(counted, songs);
        if (value != m_textGauge->value())
            m_textGauge->setValue(value);
    });
    m_publisherTexts->setText(StatusCounts::PublisherTextsText(texts, supplier));
    // A long supplier name wraps its labels onto a second line.
    FitHeight();
}
